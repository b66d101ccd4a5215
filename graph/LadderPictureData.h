#pragma once
// What the picture of a tuning ladder shows (LadderPicture.h draws it): each string's mean with a
// bar of one standard deviation either side at its value of the varied input, and the fitted
// model's muzzle velocity over the same input. Every text comes from the caller. No Qt.

#include <string>
#include <vector>

#include "platform/Colours.h"

namespace ferolka {

// The strings' marks and the model's curve (the page's chart draws them so too).
inline constexpr ArgbColour LadderStringColour = 0xff143ca0;
inline constexpr ArgbColour LadderCurveColour = 0xffc81e1e;

struct LadderPicture {
    std::string Title, XTitle, YTitle;
    std::string StringsLegend, CurveLegend;
    std::vector<double> Values, Means, StandardDeviations; // a string each, m/s
    std::vector<double> CurveInput, CurveVelocity;         // a shot that did not complete: NaN
};

} // namespace ferolka

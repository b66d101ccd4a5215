#pragma once
// What the tuning window's "Cíl" tab and the page's target show of a search for an input's value:
// the goal a request aims at, the answer (or why there is none) and the chart's line of the
// target, in the user's language with the given separator.

#include <optional>
#include <string>

#include "analysis/BatchRunner.h"
#include "analysis/InputSearch.h"
#include "analysis/TuningRequests.h"

namespace ferolka {

// The points of the chart of a search's result over its interval.
inline constexpr int TargetCurvePoints = 41;

// The "Nejvyšší" list's items, in TargetMaximum's order.
inline constexpr int TargetMaximumCount = 3;
std::string TargetMaximumText(TargetMaximum maximum);

// What a request searches for: the quantity, the target (none for the largest value) and the goal
// in words; limitJ is the legal limit a goal of the limit less a margin is below.
struct TargetAim {
    ShotQuantity Quantity = ShotQuantity::Energy;
    std::optional<double> Target;
    std::string Goal;
};
TargetAim AimOf(const TargetRequest& request, double limitJ, char decimalSeparator);

// The sweep's output that shows quantity (SweepOutput of SweepTexts.h).
int OutputOf(ShotQuantity quantity);

// The answer of a search of field between from and to: the goal, then the value found with the
// shot there (answerShot, its inputs with the value), or why none was found.
std::string TargetAnswerText(const TargetAim& aim, const InputSearchResult& result, int field, double from,
                             double to, const BatchShot& answerShot, char decimalSeparator);

// The chart's line of the target: "cíl 7,50".
std::string TargetLineText(ShotQuantity quantity, double target, char decimalSeparator);

} // namespace ferolka

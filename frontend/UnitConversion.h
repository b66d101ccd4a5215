#pragma once
// The unit converter's arithmetic: six unit pairs, each converted one way by a fixed factor and
// rounded half up to a fixed number of decimals.

#include <array>
#include <string>
#include <string_view>

#include "frontend/Translation.h"

namespace ferolka {

// The imperial units in metric ones, as the converter takes them (the grain and the foot-pound
// rounded as shown).
inline constexpr double GrainInGrams = 0.0647989;
inline constexpr double YardInMetres = 0.9144;
inline constexpr double InchInCentimetres = 2.54;
inline constexpr double FootInMetres = 0.3048;
inline constexpr double FootPoundInJoules = 1.35582;

// The other direction is the double quotient 1 / factor, not the decimal nearest to the exact
// quotient (for the inch and the foot they differ in the last place).
inline constexpr double GramInGrains = 1.0 / GrainInGrams;
inline constexpr double MetreInYards = 1.0 / YardInMetres;
inline constexpr double CentimetreInInches = 1.0 / InchInCentimetres;
inline constexpr double MetreInFeet = 1.0 / FootInMetres;
inline constexpr double JouleInFootPounds = 1.0 / FootPoundInJoules;

// A pair of the converter, as its group shows it: the metric unit's field above the imperial one,
// each side's arrow converting into the other with its own factor.
struct UnitPair {
    const char* Quantity; // the group's title, in the converter's context "Tprevody"
    const char* Metric;
    const char* Imperial;
    double MetricToImperial;
    double ImperialToMetric;
    int Decimals;
};

// The six pairs in the window's order: left column top to bottom, then the right column.
inline constexpr std::array<UnitPair, 6> UnitPairs = {{
    {TextToTranslate("Tprevody", "Hmotnost"), "g", "gr", GramInGrains, GrainInGrams, 4},
    {TextToTranslate("Tprevody", "Vzdálenost"), "m", "yd", MetreInYards, YardInMetres, 3},
    {TextToTranslate("Tprevody", "Rychlost"), "m/s", "ft/s", MetreInFeet, FootInMetres, 3},
    {TextToTranslate("Tprevody", "Energie"), "J", "ft.lb", JouleInFootPounds, FootPoundInJoules, 3},
    {TextToTranslate("Tprevody", "Vzdálenost"), "cm", "in", CentimetreInInches, InchInCentimetres, 3},
    {TextToTranslate("Tprevody", "Vzdálenost"), "m", "ft", MetreInFeet, FootInMetres, 3},
}};

// The multiple of 10^-decimals nearest to value, exact halves going up (towards plus infinity,
// negative values too). decimals is 3 or 4. Works by ceilings on value scaled by 10^decimals,
// so a value whose scaled form lies a hair above a whole number stays on that multiple.
double RoundHalfUp(double value, int decimals);

// One conversion: reads text with decimalSeparator, multiplies by factor, rounds to decimals
// and writes the result in the general format (FloatToStr). A text that is not a number ends the
// command with its message; a value beyond the double range (the text, the product or the
// product scaled for the rounding) with the overflow.
std::string ConvertUnitText(std::string_view text, double factor, int decimals, char decimalSeparator);

} // namespace ferolka

#pragma once
// The ranges of the gun's inputs the tuning jobs start with: the tuning window and the page share
// them.

#include <string>

#include "engine/WeaponInputs.h"

namespace ferolka {

// The share of an input's value a sweep's and a search's range reach to either side: a search's
// wider, yet the maximum spring force stays above the minimum on a typical spring.
inline constexpr double SweepShare = 0.2;
inline constexpr double TargetShare = 0.3;

// The range of field's value in inputs share of it to either side, to the input's decimals as a
// user would type them.
struct RangeTexts {
    std::string From, To;
};
RangeTexts RangeAround(const WeaponInputs& inputs, int field, double share, char decimalSeparator);

// A new gun keeps the range from and to hold while it still makes sense for it: two numbers apart
// with field's value of inputs between them. Otherwise RangeAround.
RangeTexts KeptRange(const WeaponInputs& inputs, int field, double share, const RangeTexts& range,
                     char decimalSeparator);

} // namespace ferolka

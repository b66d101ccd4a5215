#pragma once
// The gun the tuning jobs work on, as "Převzít" takes it over from the calculation's fields, and
// the ranges of its inputs the jobs start with: the tuning window and the page share them.

#include <string>

#include "engine/WeaponInputs.h"

namespace ferolka {

// The gun the tabs work on, as "Převzít" converted it.
struct TunedGun {
    std::string Name;
    WeaponInputs Inputs;
    FieldTexts Fields; // the texts it was converted from, as the calculation window held them
};

// name and fields converted as "Výpočet" converts them (with decimalSeparator), in the same order,
// held to the energy ceiling ceilingJ; a text that does not convert ends the running command with
// the calculation's message.
TunedGun ConvertedGun(std::string name, const FieldTexts& fields, char decimalSeparator, double ceilingJ);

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

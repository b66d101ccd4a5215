#pragma once
// The decimals each number the program shows is worth, in one place: the tables, labels and
// readouts of both front ends take them from here. Only what is shown is rounded; a value
// applied to a field ("Použít") or written to a CSV file keeps all its digits.

#include <array>
#include <string>

#include "engine/WeaponInputs.h"
#include "frontend/TableCells.h"

namespace ferolka {

// The decimals a value of each input is worth showing with in its unit: a hundredth of a newton or
// of a millimetre, a milligram, a tenth of a gram of a piston, a nanosecond of a time step (the
// points of a sweep over the step fall between round values).
inline constexpr std::array<int, InputFieldCount> InputDecimals = {2, 3, 1, 3, 4, 4, 2, 3,
                                                                   2, 4, 2, 2, 1, 3, 4, 6};

// What a shown number is, beyond the inputs.
enum class ShownQuantity {
    Velocity,     // m/s: muzzle, piston, downrange, measured and model velocities
    Energy,       // J: a shot's energies, the spring's
    StringEnergy, // J: the figures of a string's energies, whose spread is hundredths of a joule
    Pressure,     // MPa
    Temperature,  // K
    Efficiency,   // %
    Count,        // a count: the steps of a shot, the shots of a string
    BarrelTime,   // ms: the pellet's time in the barrel
    Deviation,    // %: the model's velocity against a measured one
    Share,        // %: the shots over a limit
    PelletMass,   // g, as the pellet mass input
    Grains,       // gr
    Range,        // m
    Height,       // mm: drop and drift
    Holdover,     // cm
    Angle,        // mil and MOA
    FlightTime,   // s
};

constexpr int DecimalsOf(ShownQuantity quantity) {
    switch (quantity) {
    case ShownQuantity::Velocity:
    case ShownQuantity::Energy:
    case ShownQuantity::Pressure:
    case ShownQuantity::Temperature:
    case ShownQuantity::Deviation:
    case ShownQuantity::Grains:
    case ShownQuantity::Angle:
        return 2;
    case ShownQuantity::StringEnergy:
    case ShownQuantity::BarrelTime:
    case ShownQuantity::FlightTime:
        return 3;
    case ShownQuantity::Efficiency:
    case ShownQuantity::Share:
    case ShownQuantity::Range:
    case ShownQuantity::Height:
    case ShownQuantity::Holdover:
        return 1;
    case ShownQuantity::Count:
        return 0;
    case ShownQuantity::PelletMass:
        return InputDecimals[1]; // PelletMassG
    }
    return 2;
}

// value with its quantity's decimals (and unit after a space, when there is one); a value that
// rounds to zero shows as zero, not as "-0.0".
inline Cell QuantityCell(ShownQuantity quantity, double value, std::string unit = {}) {
    const int decimals = DecimalsOf(quantity);
    return FixedCell(RoundsToZero(value, decimals) ? 0 : value, decimals, std::move(unit));
}

// An input's value as tables and labels show it: to the input's decimals, trailing zeros dropped,
// as a value typed to that precision reads ("450", "0.51", "332.22").
inline Cell InputCell(int field, double value, std::string unit = {}) {
    return RoundedCell(value, InputDecimals[field], std::move(unit));
}

// InputCell's and QuantityCell's texts with decimalSeparator (then unit).
inline std::string InputText(int field, double value, char decimalSeparator, std::string unit = {}) {
    return CellText(InputCell(field, value, std::move(unit)), decimalSeparator);
}
inline std::string QuantityText(ShownQuantity quantity, double value, char decimalSeparator,
                                std::string unit = {}) {
    return CellText(QuantityCell(quantity, value, std::move(unit)), decimalSeparator);
}

} // namespace ferolka

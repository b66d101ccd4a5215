#pragma once
// The inputs as people read them: the calculation window's labels with the unit beside the field,
// for tables and plot axes.

#include <array>

#include "engine/WeaponInputs.h"

namespace ferolka {

inline constexpr std::array<const char*, InputFieldCount> InputLabels = {
    "Ráže [mm]",
    "Hmotnost střely [g]",
    "Délka hlavně [mm]",
    "Koef. odporu [-]",
    "Počáteční tlak [MPa]",
    "Hmotnost pístu [kg]",
    "Průměr pístu [mm]",
    "Koeficient tření [-]",
    "Tloušťka těsnění [mm]",
    "Hmotnost pružiny [kg]",
    "Minimální síla [N]",
    "Maximální síla [N]",
    "Zdvih pružiny [mm]",
    "Adiabatický exponent [-]",
    "Atmosférický tlak [MPa]",
    "Krok výpočtu [ms]",
};

} // namespace ferolka

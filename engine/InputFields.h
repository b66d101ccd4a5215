#pragma once
// The sixteen numeric inputs addressed by index (0 for Edit1 to 15 for Edit16) or by their
// field name, for the tools that change one input of a loaded gun (overrides, sweeps).

#include <array>
#include <string_view>

#include "engine/WeaponInputs.h"

namespace ferolka {

// The member of each field, in InputFieldNames order.
inline constexpr std::array<double WeaponInputs::*, InputFieldCount> InputFieldMembers = {
    &WeaponInputs::CalibreMm,
    &WeaponInputs::PelletMassG,
    &WeaponInputs::BarrelLengthMm,
    &WeaponInputs::BarrelResistance,
    &WeaponInputs::StartPressureMPa,
    &WeaponInputs::PistonMassKg,
    &WeaponInputs::PistonDiameterMm,
    &WeaponInputs::FrictionCoefficient,
    &WeaponInputs::SealThicknessMm,
    &WeaponInputs::SpringMassKg,
    &WeaponInputs::MinSpringForceN,
    &WeaponInputs::MaxSpringForceN,
    &WeaponInputs::SpringStrokeMm,
    &WeaponInputs::AdiabaticExponent,
    &WeaponInputs::AtmosphericPressureMPa,
    &WeaponInputs::TimeStepMs,
};

// The index of the field spelled exactly name (case matters), or -1.
inline int FindInputField(std::string_view name) {
    for (int i = 0; i < InputFieldCount; ++i)
        if (name == InputFieldNames[i]) return i;
    return -1;
}

} // namespace ferolka

#pragma once
// The bounds of the energy ceiling a user may set ("Limit energie"), as the calculation window's
// dialog and the page keep them.

#include <cmath>

#include "engine/ShotLimits.h"

namespace ferolka {

inline constexpr double LeastEnergyCeilingJ = 0.1;

// Finite and from LeastEnergyCeilingJ to MostEnergyLimit: a ceiling the program keeps.
inline bool IsAllowedEnergyCeiling(double limitJ) {
    return std::isfinite(limitJ) && limitJ >= LeastEnergyCeilingJ && limitJ <= MostEnergyLimit;
}

// The ceiling a saved value gives: itself when allowed, else MaxPelletEnergy.
inline double UsableEnergyCeiling(double savedJ) {
    return IsAllowedEnergyCeiling(savedJ) ? savedJ : MaxPelletEnergy;
}

} // namespace ferolka

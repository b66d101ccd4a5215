#pragma once
// One shot: fixed-step fourth-order Runge-Kutta from the cocked gun at rest until the pellet
// reaches the muzzle, recording one history entry per step.

#include <string_view>

#include "engine/ModelParameters.h"
#include "engine/ShotHistory.h"

namespace ferolka {

inline constexpr int MaxStepIndex = 10000;
inline constexpr double MaxPelletEnergy = 16; // J

inline constexpr std::string_view StepLimitText = "Dosaženo maximálního počtu kroků 10000. Zvětšete krok.";
inline constexpr std::string_view EnergyLimitText = "Dosažena maximální energie střely 16 J.";
inline constexpr std::string_view MuzzleInFirstStepText =
    "Střela opustila hlaveň v prvním kroku. Zmenšete krok.";

// Requires parameters completed and validated. Writes the histories (SI units) entry by entry,
// CurrentTime and the working state, and on reaching the muzzle sets StepCount and returns.
// The step limit, the energy limit and a muzzle reached in the very first step leave through
// ShowErrorAndAbort; a floating-point fault throws FloatingPointError. Either way StepCount
// keeps its previous value, the entries recorded so far stay, and the working state holds the
// last state evaluated. Allocates nothing.
void IntegrateShot(ModelParameters& parameters, ShotHistory& history);

// The same run evaluating the equations one component at a time with StateDerivative; gives
// the same bits as IntegrateShot. Kept as the reference for the one-pass evaluation.
void IntegrateShotLiteral(ModelParameters& parameters, ShotHistory& history);

} // namespace ferolka

#pragma once
// The equations of motion evaluated one component at a time, every auxiliary quantity formed
// afresh as the model states it: the oracle that the engine's one-pass ShotEquations must match
// bit for bit, and its run through the shot driver.

#include <optional>

#include "engine/ModelParameters.h"
#include "engine/ShotHistory.h"
#include "engine/ShotOutcome.h"

namespace ferolka::test {

// The time derivative of component k of the state (m/s, m/s2, m/s, m/s2, W); k outside 0-4
// yields 0. Reads the parameter slots 5-25 only. nullopt where the evaluation is an invalid
// operation: a gas volume of zero or less, or a negative radicand of the base pressure.
std::optional<double> LiteralDerivative(unsigned k, const ShotState& state,
                                        const ModelParameters& parameters);

// The shot integrated with LiteralDerivative in the engine's Runge-Kutta step and driver.
ShotEnding IntegrateShotLiteral(ModelParameters& parameters, ShotHistory& history);

} // namespace ferolka::test

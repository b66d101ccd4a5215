#pragma once
// The right-hand side of the shot: piston, air and pellet. The system does not depend on time.

#include "engine/ModelParameters.h"

namespace ferolka {

// The time derivative of component k of the state (m/s, m/s2, m/s, m/s2, W), computing every
// auxiliary quantity afresh; k outside 0-4 yields 0. Reads the parameter slots 5-25 only.
// A gas volume of zero or less, or a negative radicand of the base pressure, raises the
// "Invalid floating point operation" fault (FloatingPointError).
double StateDerivative(unsigned k, const ShotState& state, const ModelParameters& parameters);

// All five derivatives in one pass; bit for bit what five StateDerivative calls give, with the
// same faults.
void StateDerivatives(const ShotState& state, const ModelParameters& parameters, ShotState& derivatives);

} // namespace ferolka

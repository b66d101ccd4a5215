#pragma once
// One shot: fixed-step fourth-order Runge-Kutta from the cocked gun at rest until the pellet
// reaches the muzzle, recording one history entry per step.

#include "engine/ModelParameters.h"
#include "engine/ShotHistory.h"
#include "engine/ShotLimits.h"
#include "engine/ShotOutcome.h"

namespace ferolka {

// The engine's stepper for DriveShot (ShotDriver.h): the classical Runge-Kutta step on the
// one-pass equations.
ShotEnding IntegrateShot(ModelParameters& parameters, ShotHistory& history);

} // namespace ferolka

#pragma once
// The shot integrated by boost odeint's classical Runge-Kutta stepper instead of the engine's,
// driven by the engine's own step loop and rules (DriveShot) on the engine's right-hand side
// (ShotEquations), so that the two differ only in the stepper. odeint sums the stages in its own
// order, so its histories differ from the engine's in the last bits; its step count is the same.

#include <boost/numeric/odeint/stepper/runge_kutta4.hpp>

#include "engine/EquationsOfMotion.h"
#include "engine/ShotDriver.h"

namespace ferolka::bench {

using OdeintStepper = boost::numeric::odeint::runge_kutta4<ShotState>;

// IntegrateShot's contract, except that the working state left in parameters is the step's
// result, not its last stage's (odeint does not show its stages).
inline ShotEnding IntegrateShotOdeint(ModelParameters& parameters, ShotHistory& history) {
    OdeintStepper stepper;
    const auto step = [&stepper](const ShotEquations& equations, ShotState& y, ShotState& working,
                                 double& time, double dt) {
        // odeint cannot be told that a stage has no derivatives: the stages after it run on
        // whatever the failed evaluation left, and the flag discards the step.
        bool failed = false;
        const auto system = [&](const ShotState& x, ShotState& dxdt, double /*time*/) {
            if (!equations.Evaluate(x, dxdt)) failed = true;
        };
        stepper.do_step(system, y, time, dt);
        working = y;
        time = dt * 0.5 + (dt * 0.5 + time); // the clock as the engine advances it
        return !failed;
    };
    return DriveShot(parameters, history, step);
}

} // namespace ferolka::bench

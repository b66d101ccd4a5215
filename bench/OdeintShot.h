#pragma once
// The shot integrated by boost odeint's classical Runge-Kutta stepper instead of the engine's:
// the same right-hand side (the engine's ShotEquations) and the same rules between steps
// (record, end of stroke, step limit, hold, muzzle, energy limit), so that the two differ only
// in the stepper. odeint sums the stages in its own order, so its histories differ from the
// engine's in the last bits; its step count is the same.

#include <string>

#include <boost/numeric/odeint/stepper/runge_kutta4.hpp>

#include "engine/EquationsOfMotion.h"
#include "engine/ShotIntegrator.h"
#include "platform/Errors.h"
#include "platform/FloatingPoint.h"

namespace ferolka::bench {

using OdeintStepper = boost::numeric::odeint::runge_kutta4<ShotState>;

// Same contract as IntegrateShot, the step loop written as the engine's, except that the
// working state and CurrentTime in parameters are not maintained.
inline void IntegrateShotOdeint(ModelParameters& p, ShotHistory& h) {
    constexpr double GasConstantOfAir = 287;
    ClearFloatingPointFaults();
    const ShotEquations equations(p);
    const auto system = [&equations](const ShotState& x, ShotState& dxdt, double /*time*/) {
        if (!equations.Evaluate(x, dxdt)) RaiseFloatingPointFault(InvalidOperationText);
    };
    OdeintStepper stepper;
    const double dt = p.TimeStep;
    const double stroke = p.Stroke;
    const double barrelLength = p.BarrelLength;
    const double pelletMass = p.PelletMass;
    const double airMass = p.AirMass;
    const double releasePressure = p.AtmosphericPressure + p.StartPressure;
    ShotState y = {0, 0, 0, 0, p.AtmosphericPressure * p.InitialVolume};
    bool pelletReleased = false;

    for (int i = 0;; ++i) {
        const double time = static_cast<double>(i) * dt;
        stepper.do_step(system, y, time, dt);

        double pistonTravel = y[0], pistonVelocity = y[1], pelletTravel = y[2], pelletVelocity = y[3];
        const double pressure = y[4] / equations.GasVolume(y[0], y[2]);
        const double temperature = y[4] / airMass * (1.0 / GasConstantOfAir);
        CheckFloatingPointFaults();
        if (pistonTravel > stroke) {
            y[0] = pistonTravel = stroke;
            y[1] = pistonVelocity = 0;
        }
        if (i >= MaxStepIndex) ShowErrorAndAbort(std::string(StepLimitText));
        if (!pelletReleased && releasePressure > pressure) {
            y[2] = pelletTravel = 0;
            y[3] = pelletVelocity = 0;
        }
        if (pressure >= releasePressure) pelletReleased = true;
        h.Time[i] = dt * 0.5 + (dt * 0.5 + time); // the clock as the engine advances it
        h.PistonTravel[i] = pistonTravel;
        h.PistonVelocity[i] = pistonVelocity;
        h.PelletTravel[i] = pelletTravel;
        h.PelletVelocity[i] = pelletVelocity;
        h.Pressure[i] = pressure;
        h.Temperature[i] = temperature;

        if (y[2] >= barrelLength) {
            if (i == 0) ShowErrorAndAbort(std::string(MuzzleInFirstStepText));
            h.StepCount = i - 1;
            return;
        }
        if (0.5 * pelletMass * pelletVelocity * pelletVelocity > MaxPelletEnergy) {
            CheckFloatingPointFaults();
            ShowErrorAndAbort(std::string(EnergyLimitText));
        }
    }
}

} // namespace ferolka::bench

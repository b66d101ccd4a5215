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

// Same contract as IntegrateShot, and the step loop written as the engine's (its two phases,
// each entry written once), except that the working state and CurrentTime in parameters are
// not maintained.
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

    struct Entry {
        double Time, PistonTravel, PistonVelocity, PelletTravel, PelletVelocity, Pressure, Temperature;
    };
    const auto advance = [&](int i) __attribute__((always_inline)) {
        const double time = static_cast<double>(i) * dt;
        stepper.do_step(system, y, time, dt);
        Entry e = {dt * 0.5 + (dt * 0.5 + time), // the clock as the engine advances it
                   y[0],
                   y[1],
                   y[2],
                   y[3],
                   y[4] / equations.GasVolume(y[0], y[2]),
                   y[4] / airMass * (1.0 / GasConstantOfAir)};
        CheckFloatingPointFaults();
        if (e.PistonTravel > stroke) {
            y[0] = e.PistonTravel = stroke;
            y[1] = e.PistonVelocity = 0;
        }
        if (i >= MaxStepIndex) ShowErrorAndAbort(std::string(StepLimitText));
        return e;
    };
    const auto finish = [&](int i, const Entry& e) __attribute__((always_inline)) {
        h.Time[i] = e.Time;
        h.PistonTravel[i] = e.PistonTravel;
        h.PistonVelocity[i] = e.PistonVelocity;
        h.PelletTravel[i] = e.PelletTravel;
        h.PelletVelocity[i] = e.PelletVelocity;
        h.Pressure[i] = e.Pressure;
        h.Temperature[i] = e.Temperature;
        if (y[2] >= barrelLength) {
            if (i == 0) ShowErrorAndAbort(std::string(MuzzleInFirstStepText));
            h.StepCount = i - 1;
            return true;
        }
        if (0.5 * pelletMass * e.PelletVelocity * e.PelletVelocity > MaxPelletEnergy) {
            CheckFloatingPointFaults();
            ShowErrorAndAbort(std::string(EnergyLimitText));
        }
        return false;
    };

    int i = 0;
    bool pelletReleased = false;
    for (;; ++i) { // the pellet in its seat
        Entry e = advance(i);
        if (!(releasePressure > e.Pressure)) {
            pelletReleased = e.Pressure >= releasePressure;
            if (finish(i, e)) return;
            ++i;
            break;
        }
        y[2] = e.PelletTravel = 0;
        y[3] = e.PelletVelocity = 0;
        if (finish(i, e)) return;
    }
    for (;; ++i) { // released
        Entry e = advance(i);
        if (!pelletReleased && releasePressure > e.Pressure) {
            y[2] = e.PelletTravel = 0;
            y[3] = e.PelletVelocity = 0;
        }
        if (e.Pressure >= releasePressure) pelletReleased = true;
        if (finish(i, e)) return;
    }
}

} // namespace ferolka::bench

#include "engine/ShotIntegrator.h"

#include <string>

#include "engine/EquationsOfMotion.h"
#include "engine/RungeKutta4.h"
#include "platform/Errors.h"
#include "platform/FloatingPoint.h"

namespace ferolka {

namespace {

inline constexpr double GasConstantOfAir = 287; // J/(kg K)

// Drives the stepper from the cocked gun at rest and applies the shot's own rules after each
// step: the record, the piston's stop at the end of its stroke, the step limit, the pellet's
// hold in its seat, the muzzle and the energy limit, in that order.
template <class System> void RunShot(const System& system, ModelParameters& p, ShotHistory& h) {
    ClearFloatingPointFaults();
    const double dt = p.TimeStep;
    const double releasePressure = p.AtmosphericPressure + p.StartPressure;
    ShotState y = {0, 0, 0, 0, p.AtmosphericPressure * p.InitialVolume};
    bool pelletReleased = false;

    for (int i = 0;; ++i) {
        p.CurrentTime = static_cast<double>(i) * dt;
        RungeKutta4Step(system, y, p.Working, p.CurrentTime, dt);

        h.Time[i] = p.CurrentTime;
        h.PistonTravel[i] = y[0];
        h.PistonVelocity[i] = y[1];
        h.PelletTravel[i] = y[2];
        h.PelletVelocity[i] = y[3];
        h.Pressure[i] = y[4] / (p.InitialVolume - p.PistonArea * y[0] + p.BoreArea * y[2] + p.BoreArea * p.DeadLength);
        h.Temperature[i] = y[4] / p.AirMass * (1.0 / GasConstantOfAir);
        CheckFloatingPointFaults();

        // The piston stops dead at the end of the cylinder and restarts from there; the pressure
        // keeps the value reached before the stop.
        if (h.PistonTravel[i] > p.Stroke) {
            y[0] = p.Stroke;
            y[1] = 0;
            h.PistonTravel[i] = p.Stroke;
            h.PistonVelocity[i] = 0;
        }
        if (i >= MaxStepIndex) ShowErrorAndAbort(std::string(StepLimitText));
        // The pellet sits in its seat until the pressure first reaches the start pressure; once
        // released it moves freely even if the pressure falls again.
        if (!pelletReleased && releasePressure > h.Pressure[i]) {
            y[2] = 0;
            y[3] = 0;
            h.PelletTravel[i] = 0;
            h.PelletVelocity[i] = 0;
        }
        if (h.Pressure[i] >= releasePressure) pelletReleased = true;
        if (y[2] >= p.BarrelLength) {
            // With no step inside the barrel there is no shot to show.
            if (i == 0) ShowErrorAndAbort(std::string(MuzzleInFirstStepText));
            h.StepCount = i - 1;
            return;
        }
        if (0.5 * p.PelletMass * h.PelletVelocity[i] * h.PelletVelocity[i] > MaxPelletEnergy) {
            CheckFloatingPointFaults(); // an energy that overflowed is a fault, not a limit
            ShowErrorAndAbort(std::string(EnergyLimitText));
        }
    }
}

} // namespace

void IntegrateShot(ModelParameters& parameters, ShotHistory& history) {
    const auto system = [&parameters](const ShotState& x, ShotState& dxdt) {
        StateDerivatives(x, parameters, dxdt);
    };
    RunShot(system, parameters, history);
}

void IntegrateShotLiteral(ModelParameters& parameters, ShotHistory& history) {
    const auto system = [&parameters](const ShotState& x, ShotState& dxdt) {
        for (unsigned j = 0; j < ShotStateSize; ++j) dxdt[j] = StateDerivative(j, x, parameters);
    };
    RunShot(system, parameters, history);
}

} // namespace ferolka

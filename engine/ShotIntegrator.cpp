#include "engine/ShotIntegrator.h"

#include "engine/EquationsOfMotion.h"
#include "engine/RungeKutta4.h"
#include "engine/ShotDriver.h"

namespace ferolka {

ShotEnding IntegrateShot(ModelParameters& parameters, ShotHistory& history) {
    const auto step = [](const ShotEquations& equations, ShotState& y, ShotState& working, double& time,
                         double dt) __attribute__((always_inline)) {
        const auto system = [&](const ShotState& x, ShotState& dxdt) __attribute__((always_inline)) {
            return equations.Evaluate(x, dxdt);
        };
        return RungeKutta4Step(system, y, working, time, dt);
    };
    return DriveShot(parameters, history, step);
}

} // namespace ferolka

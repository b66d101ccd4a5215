#include "analysis/ShotDetails.h"

namespace ferolka {

ShotDetails ComputeShotDetails(const WeaponInputs& inputs, const ShotHistory& history,
                               const ShotSummary& summary) {
    ShotDetails details;
    const int last = history.StepCount;
    details.BarrelTimeMs = history.Time[last];
    details.SpringEnergyJ =
        0.5 * (inputs.MinSpringForceN + inputs.MaxSpringForceN) * (inputs.SpringStrokeMm * 0.001);
    details.EfficiencyPct = summary.MuzzleEnergy / details.SpringEnergyJ * 100;
    details.PeakTemperatureC = summary.MaxTemperature - ZeroCelsiusK;
    details.ExitPistonVelocity = history.PistonVelocity[last];
    details.DieselingRisk = details.PeakTemperatureC > DieselingTemperatureC;
    return details;
}

} // namespace ferolka

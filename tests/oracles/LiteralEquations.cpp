#include "tests/oracles/LiteralEquations.h"

#include <cmath>

#include "engine/RungeKutta4.h"
#include "engine/ShotDriver.h"

namespace ferolka::test {

namespace {

// The quantities every derivative shares, formed as the model states them: the literal
// evaluation, the reference that ShotEquations must match bit for bit.
struct Auxiliaries {
    double CylinderPressure; // P, Pa
    double BasePressure;     // p_b, Pa
    double MotionSign;       // S: friction opposes the piston's motion
    double SpringFactor;     // G: share of the spring force that drives the piston
};

inline std::optional<Auxiliaries> ComputeAuxiliaries(const ShotState& y, const ModelParameters& p) {
    const double pistonTravel = y[StateComponent::PistonTravel];
    const double pistonVelocity = y[StateComponent::PistonVelocity];
    const double pelletTravel = y[StateComponent::PelletTravel];
    const double pelletVelocity = y[StateComponent::PelletVelocity];

    // Cylinder in front of the piston plus the bore behind the pellet.
    const double gasVolume =
        p.InitialVolume - p.PistonArea * pistonTravel + p.BoreArea * pelletTravel + p.BoreArea * p.DeadLength;
    // A piston driven through the air charge (possible only inside a coarse step) has no
    // meaningful pressure; stop the shot the way a trapping FPU stops at the division.
    if (!(gasVolume > 0)) return std::nullopt;
    const double pressure = y[StateComponent::PressureVolume] / gasVolume;

    // The flow resistance of the air column in the bore lowers the pressure at the pellet's base.
    const double radicand =
        pressure * pressure -
        (pressure * p.BoreFlowResistance * (p.DeadLength + pelletTravel) * pelletVelocity / p.BoreDiameter) /
            (gasVolume / p.AirMass);
    if (radicand < 0) return std::nullopt;

    Auxiliaries a;
    a.CylinderPressure = pressure;
    a.BasePressure = std::sqrt(radicand);
    // A piston at rest counts as moving forward.
    const bool forward = pistonVelocity >= 0;
    a.MotionSign = forward ? 1.0 : -1.0;
    a.SpringFactor = forward ? 0.9 : 1.0;
    return a;
}

inline double PistonAcceleration(const ShotState& y, const ModelParameters& p, const Auxiliaries& a) {
    // One third of the spring's mass moves with the piston.
    return (a.SpringFactor * p.SpringRate * (p.Stroke - y[StateComponent::PistonTravel]) +
            a.SpringFactor * p.MinSpringForce -
            (p.PistonArea + a.MotionSign * p.FrictionCoefficient * p.SealArea) *
                (a.CylinderPressure - p.AtmosphericPressure)) /
           (p.SpringMass * 0.3333333333333333 + p.PistonMass);
}

inline double PelletAcceleration(const ModelParameters& p, const Auxiliaries& a) {
    return (a.BasePressure - p.AtmosphericPressure) * p.BoreArea /
           (p.SecondaryWorkCoefficient * p.PelletMass);
}

// Adiabatic: the work the piston does on the air minus the work the air does on the pellet.
inline double PressureVolumeRate(const ShotState& y, const ModelParameters& p, const Auxiliaries& a) {
    return (p.PistonArea * y[StateComponent::PistonVelocity] * a.CylinderPressure -
            p.BoreArea * y[StateComponent::PelletVelocity] * a.BasePressure) *
           (p.AdiabaticExponent - 1.0);
}

} // namespace

std::optional<double> LiteralDerivative(unsigned k, const ShotState& state,
                                        const ModelParameters& parameters) {
    const std::optional<Auxiliaries> auxiliaries = ComputeAuxiliaries(state, parameters);
    if (!auxiliaries) return std::nullopt;
    const Auxiliaries& a = *auxiliaries;
    switch (k) {
    case StateComponent::PistonTravel:
        return state[StateComponent::PistonVelocity];
    case StateComponent::PistonVelocity:
        return PistonAcceleration(state, parameters, a);
    case StateComponent::PelletTravel:
        return state[StateComponent::PelletVelocity];
    case StateComponent::PelletVelocity:
        return PelletAcceleration(parameters, a);
    case StateComponent::PressureVolume:
        return PressureVolumeRate(state, parameters, a);
    default:
        return 0;
    }
}

ShotEnding IntegrateShotLiteral(ModelParameters& parameters, ShotHistory& history) {
    const auto step = [&parameters](const ShotEquations&, ShotState& y, ShotState& working, double& time,
                                    double dt) {
        const auto system = [&](const ShotState& x, ShotState& dxdt) {
            for (unsigned j = 0; j < ShotStateSize; ++j) {
                const std::optional<double> derivative = LiteralDerivative(j, x, parameters);
                if (!derivative) return false;
                dxdt[j] = *derivative;
            }
            return true;
        };
        return RungeKutta4Step(system, y, working, time, dt);
    };
    return DriveShot(parameters, history, step);
}

} // namespace ferolka::test

#pragma once
// The right-hand side of the shot: piston, air and pellet. The system does not depend on time.

#include <cmath>

#include "engine/ModelParameters.h"

namespace ferolka {

// The five time derivatives of the state (m/s, m/s2, m/s, m/s2, W) in one pass, prepared for a
// whole shot: the parameters are copied out and the combinations of them that every evaluation
// forms the same way are formed once, in the same operation order as the model states them, so
// every derivative keeps the bits of a component-by-component evaluation. Inline, because the integrator
// evaluates it four times a step and the step's time is the latency of this evaluation.
class ShotEquations {
  public:
    // Reads slots 5-25; later changes of parameters are not seen. Forming the combinations may
    // raise the floating-point flags that the first evaluation would raise: construct it after
    // clearing them.
    explicit ShotEquations(const ModelParameters& parameters)
        : initialVolume_(parameters.InitialVolume), pistonArea_(parameters.PistonArea),
          boreArea_(parameters.BoreArea), deadBoreVolume_(parameters.BoreArea * parameters.DeadLength),
          deadLength_(parameters.DeadLength), boreFlowResistance_(parameters.BoreFlowResistance),
          boreDiameter_(parameters.BoreDiameter), airMass_(parameters.AirMass),
          springRate_(parameters.SpringRate), stroke_(parameters.Stroke),
          minSpringForce_(parameters.MinSpringForce), frictionCoefficient_(parameters.FrictionCoefficient),
          sealArea_(parameters.SealArea), atmosphericPressure_(parameters.AtmosphericPressure),
          acceleratedMass_(parameters.SpringMass * 0.3333333333333333 + parameters.PistonMass),
          pelletInertia_(parameters.SecondaryWorkCoefficient * parameters.PelletMass),
          exponentLessOne_(parameters.AdiabaticExponent - 1.0) {}

    // V, m3: the cylinder in front of the piston plus the bore behind the pellet.
    double GasVolume(double pistonTravel, double pelletTravel) const {
        return initialVolume_ - pistonArea_ * pistonTravel + boreArea_ * pelletTravel + deadBoreVolume_;
    }

    // Writes the five derivatives at state and returns true; returns false, with derivatives
    // unspecified, where the evaluation is an invalid operation (no gas volume left, or a flow
    // loss beyond the pressure).
    [[gnu::always_inline]] bool Evaluate(const ShotState& state, ShotState& derivatives) const {
        // Read it all first, so that derivatives may be state itself.
        const double pistonTravel = state[StateComponent::PistonTravel];
        const double pistonVelocity = state[StateComponent::PistonVelocity];
        const double pelletTravel = state[StateComponent::PelletTravel];
        const double pelletVelocity = state[StateComponent::PelletVelocity];
        const double pressureVolume = state[StateComponent::PressureVolume];

        const double gasVolume = GasVolume(pistonTravel, pelletTravel);
        if (!(gasVolume > 0)) return false;
        const double pressure = pressureVolume / gasVolume;
        const double radicand =
            pressure * pressure -
            (pressure * boreFlowResistance_ * (deadLength_ + pelletTravel) * pelletVelocity / boreDiameter_) /
                (gasVolume / airMass_);
        if (radicand < 0) return false;
        const double basePressure = std::sqrt(radicand);

        // A piston at rest counts as moving forward.
        const bool forward = pistonVelocity >= 0;
        const double motionSign = forward ? 1.0 : -1.0;
        const double springFactor = forward ? 0.9 : 1.0;

        derivatives[StateComponent::PistonTravel] = pistonVelocity;
        derivatives[StateComponent::PistonVelocity] =
            (springFactor * springRate_ * (stroke_ - pistonTravel) + springFactor * minSpringForce_ -
             (pistonArea_ + motionSign * frictionCoefficient_ * sealArea_) *
                 (pressure - atmosphericPressure_)) /
            acceleratedMass_;
        derivatives[StateComponent::PelletTravel] = pelletVelocity;
        derivatives[StateComponent::PelletVelocity] =
            (basePressure - atmosphericPressure_) * boreArea_ / pelletInertia_;
        derivatives[StateComponent::PressureVolume] =
            (pistonArea_ * pistonVelocity * pressure - boreArea_ * pelletVelocity * basePressure) *
            exponentLessOne_;
        return true;
    }

  private:
    double initialVolume_;       // V_0, m3
    double pistonArea_;          // A_p, m2
    double boreArea_;            // A_b, m2
    double deadBoreVolume_;      // A_b l_0, m3
    double deadLength_;          // l_0, m
    double boreFlowResistance_;  // lambda
    double boreDiameter_;        // d, m
    double airMass_;             // m_a, kg
    double springRate_;          // c, N/m
    double stroke_;              // s, m
    double minSpringForce_;      // F_min, N
    double frictionCoefficient_; // mu
    double sealArea_;            // A_s, m2
    double atmosphericPressure_; // p_a, Pa
    double acceleratedMass_;     // piston plus a third of the spring, kg
    double pelletInertia_;       // phi m_b, kg
    double exponentLessOne_;     // kappa - 1
};

} // namespace ferolka

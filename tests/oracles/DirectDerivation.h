#pragma once
// The model's slots derived straight from converted inputs, without the calculate command's
// order and checks: the oracle its derivation must match bit for bit.

#include "engine/ModelParameters.h"
#include "engine/ParameterFormulas.h"
#include "engine/WeaponInputs.h"

namespace ferolka::test {

// Writes slots 5-16, 18 and 20-22 and TimeStep; leaves 0-4, 17, 19 and 23-25 alone. Requires
// SpringStrokeMm > 0 (the spring rate divides by it). Checks nothing else.
inline void DeriveModelParameters(const WeaponInputs& inputs, ModelParameters& parameters) {
    parameters.BoreDiameter = formulas::BoreDiameter(inputs.CalibreMm);
    parameters.BoreArea = formulas::BoreArea(inputs.CalibreMm);
    parameters.PelletMass = formulas::PelletMass(inputs.PelletMassG);
    parameters.BarrelLength = formulas::BarrelLength(inputs.BarrelLengthMm);
    parameters.BarrelResistance = inputs.BarrelResistance;
    parameters.StartPressure = formulas::StartPressure(inputs.StartPressureMPa);
    parameters.PistonMass = inputs.PistonMassKg;
    parameters.PistonArea = formulas::PistonArea(inputs.PistonDiameterMm);
    parameters.FrictionCoefficient = inputs.FrictionCoefficient;
    parameters.SealArea = formulas::SealArea(inputs.SealThicknessMm, inputs.PistonDiameterMm);
    parameters.SpringMass = inputs.SpringMassKg;
    parameters.MinSpringForce = inputs.MinSpringForceN;
    parameters.SpringRate =
        formulas::SpringRate(inputs.MaxSpringForceN, parameters.MinSpringForce, inputs.SpringStrokeMm);
    parameters.Stroke = formulas::Stroke(inputs.SpringStrokeMm);
    parameters.AdiabaticExponent = inputs.AdiabaticExponent;
    parameters.AtmosphericPressure = formulas::AtmosphericPressure(inputs.AtmosphericPressureMPa);
    parameters.TimeStep = formulas::TimeStep(inputs.TimeStepMs);
}

} // namespace ferolka::test

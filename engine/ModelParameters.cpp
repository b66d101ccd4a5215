#include "engine/ModelParameters.h"

#include "engine/ParameterFormulas.h"

namespace ferolka {

void DeriveModelParameters(const WeaponInputs& inputs, ModelParameters& parameters) {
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

void CompleteModelParameters(ModelParameters& parameters) {
    parameters.BoreFlowResistance = 0.01;
    parameters.DeadLength = 0.022;
    parameters.InitialVolume = parameters.PistonArea * parameters.Stroke;
    // Air at its density under normal conditions, whatever the entered atmospheric pressure.
    parameters.AirMass = parameters.InitialVolume * 1.293;
    parameters.SecondaryWorkCoefficient =
        parameters.AirMass / parameters.PelletMass * 0.3333333333333333 + parameters.BarrelResistance;
}

} // namespace ferolka

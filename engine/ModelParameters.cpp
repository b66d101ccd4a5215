#include "engine/ModelParameters.h"

namespace ferolka {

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

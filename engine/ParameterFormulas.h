#pragma once
// The formula of each input-derived slot, shared by the calculate command's conversion of texts
// and of numbers (and the tests' direct derivation) so all give the same bits. Lengths are squared after
// scaling to metres; pi is the five-decimal 3.14159 the model was calibrated with.

namespace ferolka::formulas {

inline double BoreDiameter(double calibreMm) {
    return calibreMm * 0.001;
}
inline double BoreArea(double calibreMm) {
    const double diameter = calibreMm * 0.001;
    return diameter * diameter * 0.82;
}
inline double PelletMass(double pelletMassG) {
    return pelletMassG * 0.001;
}
inline double BarrelLength(double barrelLengthMm) {
    return barrelLengthMm * 0.001;
}
inline double StartPressure(double startPressureMPa) {
    return startPressureMPa * 1000000;
}
inline double PistonArea(double pistonDiameterMm) {
    const double radius = pistonDiameterMm * 0.0005;
    return radius * radius * 3.14159;
}
inline double SealArea(double sealThicknessMm, double pistonDiameterMm) {
    return sealThicknessMm * 3.14159 * pistonDiameterMm * 0.000001;
}
// Uses the minimum force as already stored, the stroke still in millimetres.
inline double SpringRate(double maxSpringForceN, double minSpringForce, double springStrokeMm) {
    return (maxSpringForceN - minSpringForce) / (springStrokeMm * 0.001);
}
inline double Stroke(double springStrokeMm) {
    return springStrokeMm * 0.001;
}
inline double AtmosphericPressure(double atmosphericPressureMPa) {
    return atmosphericPressureMPa * 1000000;
}
inline double TimeStep(double timeStepMs) {
    return timeStepMs * 0.001;
}

} // namespace ferolka::formulas

#pragma once
// The formula of each input-derived slot, shared by the calculate command's conversion of texts
// and of numbers (and the tests' direct derivation) so all give the same bits. Lengths are squared after
// scaling to metres; pi is the five-decimal 3.14159 the model was calibrated with.

namespace ferolka::formulas {

// The inputs' units in SI: millimetres, grams and milliseconds are thousandths, megapascals
// millions.
inline double FromMilli(double value) {
    return value * 0.001;
}
inline double FromMega(double value) {
    return value * 1000000;
}

inline double BoreDiameter(double calibreMm) {
    return FromMilli(calibreMm);
}
inline double BoreArea(double calibreMm) {
    const double diameter = BoreDiameter(calibreMm);
    return diameter * diameter * 0.82;
}
inline double PelletMass(double pelletMassG) {
    return FromMilli(pelletMassG);
}
inline double BarrelLength(double barrelLengthMm) {
    return FromMilli(barrelLengthMm);
}
inline double StartPressure(double startPressureMPa) {
    return FromMega(startPressureMPa);
}
inline double PistonArea(double pistonDiameterMm) {
    const double radius = pistonDiameterMm * 0.0005;
    return radius * radius * 3.14159;
}
inline double SealArea(double sealThicknessMm, double pistonDiameterMm) {
    return sealThicknessMm * 3.14159 * pistonDiameterMm * 0.000001;
}
inline double Stroke(double springStrokeMm) {
    return FromMilli(springStrokeMm);
}
// Uses the minimum force as already stored, the stroke still in millimetres.
inline double SpringRate(double maxSpringForceN, double minSpringForce, double springStrokeMm) {
    return (maxSpringForceN - minSpringForce) / Stroke(springStrokeMm);
}
inline double AtmosphericPressure(double atmosphericPressureMPa) {
    return FromMega(atmosphericPressureMPa);
}
inline double TimeStep(double timeStepMs) {
    return FromMilli(timeStepMs);
}

} // namespace ferolka::formulas

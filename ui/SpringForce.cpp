#include "ui/SpringForce.h"

#include <cmath>

#include "platform/FloatingPoint.h"

namespace ferolka {

namespace {

// Each step is tested where a trapping unit would have stopped: an infinite result from finite
// operands is an overflow, a NaN an invalid operation.
double Checked(double value) {
    if (std::isnan(value)) RaiseFloatingPointFault(InvalidOperationText);
    if (std::isinf(value)) RaiseFloatingPointFault(OverflowText);
    return value;
}

} // namespace

double SpringForceNewtons(double wireMm, double outerDiameterMm, double activeCoils, double compressionMm,
                          double shearModulusGPa) {
    const double modulus = Checked(shearModulusGPa * 1000.0); // N/mm2
    const double meanDiameter = Checked(outerDiameterMm - wireMm);
    const double numerator = Checked(Checked(std::pow(wireMm, 4)) * Checked(compressionMm * modulus));
    const double denominator = Checked(Checked(Checked(std::pow(meanDiameter, 3)) * 8.0) * activeCoils);
    if (denominator == 0.0)
        RaiseFloatingPointFault(numerator == 0.0 ? InvalidOperationText : DivisionByZeroText);
    const double force = Checked(numerator / denominator);
    CheckFloatingPointFaults();
    return std::ceil(force) + 0.0; // no "-0" in a field
}

} // namespace ferolka

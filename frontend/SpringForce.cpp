#include "frontend/SpringForce.h"

#include <cmath>

#include "frontend/CommandBoundary.h"

namespace ferolka {

namespace {

// Each step is tested where a trapping unit would have stopped: an infinite result from finite
// operands is an overflow, a NaN an invalid operation.
double Checked(double value) {
    if (std::isnan(value)) AbortWithFault(FloatingPointFault::InvalidOperation);
    if (std::isinf(value)) AbortWithFault(FloatingPointFault::Overflow);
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
        AbortWithFault(numerator == 0.0 ? FloatingPointFault::InvalidOperation
                                        : FloatingPointFault::DivisionByZero);
    const double force = Checked(numerator / denominator);
    RequireNoFault();
    return std::ceil(force) + 0.0; // no "-0" in a field
}

} // namespace ferolka

#include "frontend/UnitConversion.h"

#include <cassert>
#include <cmath>

#include "frontend/CommandBoundary.h"
#include "platform/NumberText.h"

namespace ferolka {

namespace {

struct RoundingStep {
    double Scale; // 10^decimals
    double Step;  // 10^-decimals
    double Half;  // half a step
};

RoundingStep StepFor(int decimals) {
    assert(decimals == 3 || decimals == 4);
    return decimals == 4 ? RoundingStep{10000.0, 0.0001, 0.00005} : RoundingStep{1000.0, 0.001, 0.0005};
}

// A finite operand giving an infinite result is where a trapping unit would have stopped.
double Checked(double value) {
    if (std::isinf(value)) AbortWithFault(FloatingPointFault::Overflow);
    return value;
}

} // namespace

double RoundHalfUp(double value, int decimals) {
    const RoundingStep r = StepFor(decimals);
    double v = value;
    double c = std::ceil(Checked(v * r.Scale));
    if (v + r.Half >= c * r.Step) v = c * r.Step;
    c = std::ceil(Checked(v * r.Scale));
    if (v + r.Half < c * r.Step) v = c * r.Step - r.Step;
    return v + 0.0; // no "-0" in a field
}

std::string ConvertUnitText(std::string_view text, double factor, int decimals, char decimalSeparator) {
    const double source = RequireNumber(text, decimalSeparator);
    const double product = Checked(source * factor);
    const double rounded = RoundHalfUp(product, decimals);
    RequireNoFault();
    return FloatToStr(rounded, decimalSeparator);
}

} // namespace ferolka

#include "graph/AxisReadout.h"

#include <cmath>

#include "platform/NumberText.h"

namespace ferolka {

double RoundToDecimals(double x, int n) {
    const double sign = x < 0 ? -1.0 : 1.0;
    double a = std::fabs(x);
    const double p = std::pow(10.0, n);
    const double h = (1.0 / p) * 0.5;
    // Round up when at least half a unit below the next step; otherwise step back down from it.
    double c = std::ceil(a * p) / p;
    if (a + h >= c) a = c;
    c = std::ceil(a * p) / p;
    if (a + h < c) a = c - 2 * h;
    if (-1e-12 < a && a < 1e-12) a = 0;
    return sign * a;
}

int DecimalsForSpan(double d) {
    if (d >= 10) return 0;
    if (d >= 1) return 1;
    if (d >= 0.1) return 2;
    if (d >= 0.01) return 3;
    if (d >= 0.001) return 4;
    return 5;
}

PlotRange AutoScaledRange(double xMin, double xMax, double yMin, double yMax) {
    if (yMin == 1e20) {
        xMin = yMin = 0;
        xMax = yMax = 1;
    }
    if (yMin == yMax) yMin = yMin * 0.95;
    return {xMin, xMax * 1.05, yMin, yMax * 1.05};
}

std::string ReadoutText(double value, int labelDecimals, char decimalSeparator) {
    return FloatToStr(RoundToDecimals(value, labelDecimals + 2), decimalSeparator);
}

} // namespace ferolka

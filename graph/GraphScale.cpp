#include "graph/GraphScale.h"

#include <cmath>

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

PlotFrame MakePlotFrame(const GraphStore& store, int g, int width, int height) {
    return {width, height, store.XMin[g], store.XMax[g], store.YMin[g], store.YMax[g]};
}

void AutoScale(GraphStore& store, int g, int stepCount) {
    double xMin = 1e20, yMin = 1e20, xMax = 1e-20, yMax = 1e-20;
    for (int s = 0; s < MaxSeries; ++s) {
        if (store.SeriesActive[g][s] != 1) continue;
        const double* xs = store.XPoints[g][s];
        const double* ys = store.YPoints[g][s];
        const int count = SeriesLength(store, g, s, stepCount);
        for (int i = 0; i < count; ++i) {
            if (xs[i] < xMin) xMin = xs[i];
            if (xs[i] > xMax) xMax = xs[i];
            if (ys[i] < yMin) yMin = ys[i];
            if (ys[i] > yMax) yMax = ys[i];
        }
    }
    if (yMin == 1e20) {
        xMin = yMin = 0;
        xMax = yMax = 1;
    }
    if (yMin == yMax) yMin = yMin * 0.95;
    xMax = xMax * 1.05;
    yMax = yMax * 1.05;
    store.XMin[g] = xMin;
    store.XMax[g] = xMax;
    store.YMin[g] = yMin;
    store.YMax[g] = yMax;
    store.YDecimals[g] = DecimalsForSpan(std::fabs(yMin - yMax));
    store.XDecimals[g] = DecimalsForSpan(std::fabs(xMin - xMax));
}

} // namespace ferolka

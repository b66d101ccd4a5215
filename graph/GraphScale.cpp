#include "graph/GraphScale.h"

#include <cmath>

namespace ferolka {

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
    const PlotRange range = AutoScaledRange(xMin, xMax, yMin, yMax);
    store.XMin[g] = range.XMin;
    store.XMax[g] = range.XMax;
    store.YMin[g] = range.YMin;
    store.YMax[g] = range.YMax;
    store.YDecimals[g] = DecimalsForSpan(std::fabs(range.YMin - range.YMax));
    store.XDecimals[g] = DecimalsForSpan(std::fabs(range.XMin - range.XMax));
}

} // namespace ferolka

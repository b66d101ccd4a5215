/*
 * Changes a graph's series or ranges in the store and then repaints it. Indexes are checked first,
 * since the store's arrays are indexed directly. AddSeries and RemoveSeries update the series
 * flag, then call AutoScale, then RedrawGraph, so the picture shows the new ranges; ResetGraph
 * sets fixed ranges instead.
 */
#include "graph/GraphOperations.h"

#include <algorithm>
#include <stdexcept>

#include "graph/GraphPainter.h"

namespace ferolka {

void CheckGraphIndex(int g) {
    if (g < 0 || g >= MaxGraphs) throw std::out_of_range("graph index out of range");
}

namespace {

void CheckSeriesIndex(int s) {
    if (s < 0 || s >= MaxSeries) throw std::out_of_range("series slot out of range");
}

} // namespace

bool AddSeries(GraphContext& context, std::span<const double> xs, std::span<const double> ys, int first,
               int last, int step, int g, int s, std::int32_t style) {
    CheckGraphIndex(g);
    CheckSeriesIndex(s);
    if (step < 1) throw std::invalid_argument("AddSeries: step below 1");
    // Widened so that the difference of two extreme ints cannot overflow. A negative span skips
    // the range check and copies nothing.
    const long long span = (long long)last - first;
    if (span >= 0 && (first < 0 || (std::size_t)last >= std::min(xs.size(), ys.size())))
        throw std::out_of_range("AddSeries: source range outside the arrays");

    GraphStore& store = context.Store;
    double* x = store.XPoints[g][s];
    double* y = store.YPoints[g][s];
    // Only the points a series can use are cleared; the last nine stay as they were.
    std::fill(x, x + 10001, 0.0);
    std::fill(y, y + 10001, 0.0);
    // With step 2, a span of 20018 makes 10010 points and fits; 20020 makes 10011 and is refused,
    // with the slot already zeroed.
    if (span / step + 1 > SeriesCapacity) return false;

    // For first 2, last 9 and step 3 the offsets are 0, 3 and 6, so entries 2, 5 and 8 become
    // points 0, 1 and 2.
    int j = 0;
    for (long long i = 0; i <= span; i += step, ++j) {
        x[j] = xs[first + i];
        y[j] = ys[first + i];
    }
    store.SeriesActive[g][s] = 1;
    store.SeriesStyle[g][s] = style;
    AutoScale(store, g, CurrentStepCount(context));
    RedrawGraph(context, g);
    return true;
}

void RemoveSeries(GraphContext& context, int g, int s) {
    CheckGraphIndex(g);
    CheckSeriesIndex(s);
    context.Store.SeriesActive[g][s] = 0;
    AutoScale(context.Store, g, CurrentStepCount(context));
    RedrawGraph(context, g);
}

void ResetGraph(GraphContext& context, int g) {
    CheckGraphIndex(g);
    GraphStore& store = context.Store;
    store.XMin[g] = store.YMin[g] = 0;
    store.XMax[g] = store.YMax[g] = 1.05;
    store.XDecimals[g] = store.YDecimals[g] = 2;
    RedrawGraph(context, g);
    // The drag state is shared, so this also ends a drag begun on another graph.
    store.Dragging = 0;
}

} // namespace ferolka

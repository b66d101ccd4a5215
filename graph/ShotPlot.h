#pragma once
// The calculation window's plot of the last shot: the pair of time histories chosen by the axis
// groups "Osa X" and "Osa Y", drawn as series slot 0 of graph 1 (the image Graf0).

#include <optional>

#include "engine/ShotHistory.h"
#include "graph/GraphContext.h"
#include "graph/ShotAxes.h"

namespace ferolka {

inline constexpr int ShotGraph = 1;
inline constexpr int ShotSeries = 0;

enum class PlotResult {
    Plotted,
    NothingToPlot, // a pair that plots nothing: the graph is left as it is, zoom included
    TooManyPoints, // more entries than a series holds (AddSeries)
};

// Plots entries 0 to StepCount of the chosen pair, every one, as a red line in the shot's slot
// (AddSeries: replaces the slot, rescales, discarding any zoom, and repaints).
PlotResult PlotShot(GraphContext& context, const ShotHistory& history, int xIndex, int yIndex);

} // namespace ferolka

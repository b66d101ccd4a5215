#include "graph/ShotPlot.h"

#include <span>

#include "graph/GraphOperations.h"

namespace ferolka {

PlotResult PlotShot(GraphContext& context, const ShotHistory& history, int xIndex, int yIndex) {
    const std::optional<HistoryPair> pair = ChosenHistories(history, xIndex, yIndex);
    if (!pair) return PlotResult::NothingToPlot;
    if (!AddSeries(context, std::span(pair->X, HistoryCapacity), std::span(pair->Y, HistoryCapacity), 0,
                   history.StepCount, 1, ShotGraph, ShotSeries, StyleLine))
        return PlotResult::TooManyPoints;
    return PlotResult::Plotted;
}

} // namespace ferolka

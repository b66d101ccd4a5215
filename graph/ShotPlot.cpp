#include "graph/ShotPlot.h"

#include <span>

#include "graph/GraphOperations.h"

namespace ferolka {

std::optional<HistoryPair> ChosenHistories(const ShotHistory& history, int xIndex, int yIndex) {
    const double* const ys[] = {history.PelletVelocity, history.PelletTravel, history.PistonVelocity,
                                history.PistonTravel,   history.Pressure,     history.Temperature};
    if (yIndex < 0 || yIndex > 5) return std::nullopt;
    if (xIndex == 0) return HistoryPair{history.Time, ys[yIndex]};
    if (xIndex == 1 && (yIndex == 0 || yIndex == 4 || yIndex == 5))
        return HistoryPair{history.PelletTravel, ys[yIndex]};
    return std::nullopt;
}

PlotResult PlotShot(GraphContext& context, const ShotHistory& history, int xIndex, int yIndex) {
    const std::optional<HistoryPair> pair = ChosenHistories(history, xIndex, yIndex);
    if (!pair) return PlotResult::NothingToPlot;
    if (!AddSeries(context, std::span(pair->X, HistoryCapacity), std::span(pair->Y, HistoryCapacity), 0,
                   history.StepCount, 1, ShotGraph, ShotSeries, StyleLine))
        return PlotResult::TooManyPoints;
    return PlotResult::Plotted;
}

} // namespace ferolka

// The one function the plotting module exports (PlotPictures.h).
#include "cli/BatchPlots.h"
#include "cli/ChronographPlot.h"
#include "cli/PlotPictures.h"
#include "cli/ShotPlotFile.h"
#include "frontend/Translation.h"

extern "C" __attribute__((visibility("default"))) const ferolka::cli::PlotFunctions*
FerolkaCliPlotFunctions() {
    static const ferolka::cli::PlotFunctions functions = {
        &ferolka::cli::ShotPlotPng,        &ferolka::cli::SweepPlotPng, &ferolka::cli::ComparisonPlotPng,
        &ferolka::cli::ChronographPlotPng, &ferolka::SetLanguage,
    };
    return &functions;
}

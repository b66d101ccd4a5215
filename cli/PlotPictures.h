#pragma once
// The pictures of ferolka-cli as PNG bytes, drawn by the plotting module (ferolka-cli-plots.so,
// with Qt's widgets and images), which is loaded only by a command that draws: the commands that
// draw nothing load no GUI or image library.

#include <string>
#include <vector>

#include "analysis/BatchRunner.h"
#include "analysis/Statistics.h"
#include "analysis/SweepGrid.h"
#include "engine/ShotHistory.h"
#include "files/ChronographReader.h"
#include "platform/Language.h"

namespace ferolka::cli {

// One shot of a comparison as the plot shows it.
struct PlottedGun {
    std::string Label;                    // "A" to "D": series slot 0 to 3, red, blue, black, green
    std::string Description;              // the file and the weapon's name
    const ShotHistory* History = nullptr; // null when the shot ended with a message
    std::string Message;                  // that message
};

// The module's drawing functions (ShotPlotFile.h, BatchPlots.h and ChronographPlot.h say what
// they draw).
struct PlotFunctions {
    std::string (*ShotPng)(const ShotHistory& history, int xIndex, int yIndex);
    std::string (*SweepPng)(const std::vector<VaryRange>& ranges, const BatchPlan& plan,
                            const std::vector<BatchShot>& shots, const std::string& gunName);
    std::string (*ComparisonPng)(const std::vector<PlottedGun>& guns, int xIndex, int yIndex);
    std::string (*ChronographPng)(const ChronographString& string, const ChronographFigures& figures,
                                  const std::string& fileName);
    // The language of the pictures' texts, set by the loader to ferolka-cli's own.
    void (*UseLanguage)(Language language);
};

// The module's file name, beside the ferolka-cli executable, and its one exported function,
// which returns its PlotFunctions.
inline constexpr const char PlotModuleFile[] = "ferolka-cli-plots.so";
inline constexpr const char PlotModuleEntry[] = "FerolkaCliPlotFunctions";

// The module's functions, loading it at the first call; a module that cannot be loaded ends the
// command with a message naming it.
const PlotFunctions& Plots();

} // namespace ferolka::cli

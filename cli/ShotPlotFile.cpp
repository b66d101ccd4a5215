/*
 * Draws the shot's graph under WithOffscreenGui and returns its PNG bytes, with the decimal
 * separator read inside the same call.
 */
#include "cli/ShotPlotFile.h"

#include "cli/BatchPlots.h"
#include "graph/PlotImage.h"
#include "platform/qt/LocaleSeparator.h"

namespace ferolka::cli {

std::string ShotPlotPng(const ShotHistory& history, int xIndex, int yIndex) {
    std::string png;
    WithOffscreenGui([&] { png = PngBytes(ShotPlotImage(history, xIndex, yIndex, DecimalSeparator())); });
    return png;
}

} // namespace ferolka::cli

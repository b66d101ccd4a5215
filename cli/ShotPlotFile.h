#pragma once
// run --plot: the calculation window's graph of the shot as a PNG file's bytes. Part of the
// plotting module (PlotModuleInterface.h).

#include <string>

#include "engine/ShotHistory.h"

namespace ferolka::cli {

// Graf0 at 426 x 258 exactly as the calculation window shows it after this calculation with item
// xIndex of "Osa X" and item yIndex of "Osa Y" chosen, drawn by the window's own graph code on
// Qt's offscreen platform (no display needed). The labels take the locale's decimal separator,
// as the window's do.
std::string ShotPlotPng(const ShotHistory& history, int xIndex, int yIndex);

} // namespace ferolka::cli

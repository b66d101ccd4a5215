#pragma once
// Pictures of graphs without a window or a display: for the command line and for checks.

#include <functional>
#include <string>

#include <QImage>

#include "engine/ShotHistory.h"

namespace ferolka {

// Runs body with a GUI application, which the fonts need: the running one if there is one, else
// one on Qt's offscreen platform for the duration of the call (no display needed; Qt's own
// warnings are dropped meanwhile, its errors pass).
void WithOffscreenGui(const std::function<void()>& body);
// The same with a widget application, for pictures drawn by widgets (graph/ChartView.h). Throws
// std::runtime_error inside an application that has no widgets.
void WithOffscreenWidgets(const std::function<void()>& body);

// The calculation window's graph (Graf0, 426 x 258) as a fresh window shows it after a calculation
// that left history, with item xIndex of "Osa X" and item yIndex of "Osa Y" chosen: reset, then
// the chosen pair plotted (a pair that plots nothing leaves the empty reset grid). Labels use
// decimalSeparator. Needs a GUI application (WithOffscreenGui).
QImage ShotPlotImage(const ShotHistory& history, int xIndex, int yIndex, char decimalSeparator);

// The image as PNG file bytes. Throws std::runtime_error if it cannot be encoded.
std::string PngBytes(const QImage& image);

} // namespace ferolka

#pragma once
// The picture of trajectory --plot, with its texts (graph/ChartView.h draws its charts).

#include <string>

#include <QImage>

#include "cli/PlotRequest.h"

namespace ferolka::cli {

// Two charts against the range, one above the other: the drop below the line of sight [mm] and
// the energy [J], each with the zero range marked by a dashed line, the energy's with the limit
// line. A title names the flight's figures; labels take decimalSeparator. Needs a widget
// application (WithOffscreenWidgets of graph/PlotImage.h).
QImage TrajectoryImage(const PlottedTrajectory& trajectory, char decimalSeparator);
inline constexpr int TrajectoryImageWidth = 640;
inline constexpr int TrajectoryImageHeight = 600;

// The PNG bytes of TrajectoryImage, drawn on Qt's offscreen platform with the locale's decimal
// separator, as the window's graphs show them.
std::string TrajectoryPlotPng(const PlottedTrajectory& trajectory);

} // namespace ferolka::cli

#pragma once
// The pictures of batch work: a curve of one result against an input (drawn by the graph
// component), a two-input map of muzzle energy with its colour scale, and up to four shots
// overlaid in the graph component's series slots 0 to 3. Drawing only: every text comes from the
// caller, so that each picture reads without the command or window beside it in any language.
// Their titles, legends and notes are the chart kit's (graph/ChartParts.h), the numbers written by
// graph/ChartAxis.h.

#include <string>
#include <utility>
#include <vector>

#include <QColor>
#include <QImage>
#include <QRectF>

#include "analysis/BatchRunner.h"
#include "analysis/SweepGrid.h"
#include "engine/ShotHistory.h"

namespace ferolka {

struct CurvePicture {
    std::string Title, XTitle, YTitle;
    std::vector<std::pair<double, double>> Points; // in any order; drawn by rising X
    std::vector<std::string> Notes;                // lines under the graph
};

struct EnergyCell {
    enum Kind { Value, OverLimit, Other } Kind = Value; // a shot the energy limit or anything else stopped
    double Energy = 0;                                  // J, for a Value
};

struct EnergyMapPicture {
    std::string Title, XTitle, YTitle;
    std::string ScaleTitle;                   // above the colour scale
    std::vector<double> Across, Upwards;      // the first input's values, the second's
    std::vector<EnergyCell> Cells;            // cell i * Upwards.size() + j
    std::string OverLimitMark, OtherMark;     // written in the cells that have no value
    std::string OverLimitLegend, OtherLegend; // what those cells mean
    std::vector<std::string> Notes;           // lines under the legend
};

// The map of a two-input sweep (its ranges and shots, in SweepPlan's order): the grid, a cell per
// shot (its energy, or whether the energy limit or anything else stopped it), the scale's title
// and the marks of the cells without a value. The titles and the legends are the caller's.
EnergyMapPicture EnergyMapOf(const std::vector<VaryRange>& ranges, const std::vector<BatchShot>& shots);

struct ComparedShot {
    std::string Legend;                   // its line under the graph
    const ShotHistory* History = nullptr; // null: a shot without histories (legend in grey)
};

struct ComparisonPicture {
    std::string Title, XTitle, YTitle;
    std::vector<ComparedShot> Shots; // slots 0 to 3: red, blue, black, green
    // The items of the calculation window's axis groups "Osa X" and "Osa Y"; the pair must be
    // one the window plots.
    int XIndex = 0, YIndex = 0;
};

// Labels of numbers take decimalSeparator. They need a GUI application for the fonts
// (WithOffscreenGui of graph/PlotImage.h).
QImage CurveImage(const CurvePicture& picture, char decimalSeparator);
QImage EnergyMapImage(const EnergyMapPicture& picture, char decimalSeparator);
QImage ComparisonImage(const ComparisonPicture& picture, char decimalSeparator);

// Where EnergyMapImage draws the cell of the first input's i-th value (across) and the second's
// j-th (upwards) in a map of columns x rows, and the colours it fills cells with: the scale's
// colour at t = 0 for the lowest energy up to t = 1 for the highest, a red for a shot the energy
// limit stopped and a grey for any other ending.
QRectF EnergyMapCell(int columns, int rows, int i, int j);
QColor EnergyScaleColour(double t);
inline const QColor EnergyLimitColour(205, 60, 60);
inline const QColor OtherMessageColour(200, 200, 200);

} // namespace ferolka

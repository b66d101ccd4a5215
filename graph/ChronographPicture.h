#pragma once
// The picture of a chronograph string: the shots in the order fired with their mean and a band of
// one standard deviation either side, and beside it a histogram of the velocities. Drawing only:
// every text comes from the caller. Drawn with the chart kit (graph/ChartAxis.h, ChartParts.h).

#include <string>
#include <vector>

#include "analysis/Histogram.h"

// Qt's classes are only named here, so that the front ends can fill the picture without Qt.
class QImage;
class QPainter;
class QSize;

namespace ferolka {

struct ChronographPicture {
    std::string Title;
    std::string ShotsXTitle, ShotsYTitle;         // the left panel: shot number, velocity
    std::string HistogramXTitle, HistogramYTitle; // the right panel: velocity, count of shots
    std::string MeanLegend, BandLegend;           // the legend of the mean line and the band
    std::vector<double> Velocities;               // in the order fired
    double Mean = 0;
    double StandardDeviation = 0;
    std::vector<std::string> Notes; // lines under the panels
};

// Labels of numbers take decimalSeparator. Needs a GUI application for the fonts
// (WithOffscreenGui of graph/PlotImage.h).
QImage ChronographImage(const ChronographPicture& picture, char decimalSeparator);
// The size of ChronographImage's picture, which ferolka-cli writes.
QSize ChronographImageSize(const ChronographPicture& picture);
// The picture drawn with painter at size (a window's panel): the panels take the room, the texts
// keep their size. ChronographImage is this at ChronographImageSize.
void DrawChronograph(QPainter& painter, QSize size, const ChronographPicture& picture, char decimalSeparator);

} // namespace ferolka

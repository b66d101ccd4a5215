#pragma once
// Axis ranges, label precision and the mapping between data values and host pixels.
//
// The plot area of a host W x H pixels runs from x = 35 (XMin) to x = W - 20 (XMax) and from
// y = H - 35 (YMin) up to y = 20 (YMax); pixel rows grow downwards.

#include "graph/AxisReadout.h"
#include "graph/GraphStore.h"

namespace ferolka {

// One graph's ranges together with its host's size: what every mapping reads.
struct PlotFrame {
    int Width = 0;  // host width, pixels
    int Height = 0; // host height, pixels
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};

PlotFrame MakePlotFrame(const GraphStore& store, int g, int width, int height);

// Data value to a pixel coordinate of the host, as a real (drawing truncates it).
inline double DataToPixelX(const PlotFrame& f, double x) {
    return 35 + (f.Width - 55) * (x - f.XMin) / (f.XMax - f.XMin);
}
inline double DataToPixelY(const PlotFrame& f, double y) {
    return f.Height - 35 - (f.Height - 55) * (y - f.YMin) / (f.YMax - f.YMin);
}

// Pixel coordinate of the host to a data value.
inline double PixelToDataX(const PlotFrame& f, double px) {
    return f.XMin + (px - 35) / ((f.Width - 55) / (f.XMax - f.XMin));
}
inline double PixelToDataY(const PlotFrame& f, double py) {
    return f.YMin + (f.Height - (35 + py)) / ((f.Height - 55) / (f.YMax - f.YMin));
}

// Sets graph g's ranges to the extent of its active series (walked with the shot's stepCount),
// as AutoScaledRange widens it, and its label decimals from the widened spans. No active series:
// 0 to 1.05 on both axes. The maxima start at 1e-20, so data that stays below zero tops out at
// practically 0. Does not redraw.
void AutoScale(GraphStore& store, int g, int stepCount);

} // namespace ferolka

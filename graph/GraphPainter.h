#pragma once
// Painting of a graph onto its host's picture. Each call repaints everything from the store, in
// this order: white background, dotted grid every 50 pixels across and 25 up from the plot area's
// bottom-left corner, the frame, the ticks with their value labels (Arial 10 pt, black on white
// boxes), and each active series in its slot's pen: 0 red, 1 blue, 2 black, 3 green, all 2 pixels
// wide; slots 4 to 9 keep the pen the drawing before them left (the 1-pixel black of the frame
// when slots 0 to 3 are all inactive). Nothing is clipped to the plot area: after a zoom the
// series runs over the margins up to the bitmap's edges.

#include <string>

#include "graph/GraphContext.h"

namespace ferolka {

// Repaints graph g onto its host's picture (creating the picture at the host's size if it has
// none) and tells the host. Does nothing for a graph without a host.
void RedrawGraph(GraphContext& context, int g);

// The text of the X label at k pixels right of the plot area's left edge, and of the Y label at
// k pixels above its bottom edge: the data value there, rounded to the axis's decimals.
std::string XTickLabel(const PlotFrame& frame, int k, int decimals, char decimalSeparator);
std::string YTickLabel(const PlotFrame& frame, int k, int decimals, char decimalSeparator);

} // namespace ferolka

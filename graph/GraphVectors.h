#pragma once
// A graph drawn as vectors with a QPainter, for printing: the same layout as RedrawGraph paints
// on the window's bitmap (grid, frame, ticks and labels, the series in their slots' colours),
// laid out in the host's pixels and scaled into the target rectangle, so the printed graph shows
// the window's axes and zoom. Lines are lines and labels are text in the output; the series are
// clipped to the graph's rectangle.

#include <QRectF>

#include "graph/GraphContext.h"

class QPainter;

namespace ferolka {

// Draws graph g of context into target. Draws nothing for a graph without a host or of no size.
void PaintGraphVectors(QPainter& painter, const QRectF& target, const GraphContext& context, int g);

} // namespace ferolka

#pragma once
// Mouse interaction with a graph and matching its bitmap to its host: the cursor readout, zooming
// by dragging a rectangle (with a live dashed band), the return to the automatic scale, resizing.
// x and y are pixels of the graph's host. The drag state (Dragging, ZoomStartX, ZoomStartY) is in
// the store, shared by all graphs.

#include <string>

#include "graph/GraphContext.h"

namespace ferolka {

// The data coordinates under a press, as texts with two more decimals than the axis's labels.
struct CursorReadout {
    std::string X;
    std::string Y;
};

// A press on graph g at (x, y), anywhere on the host: returns the readout and starts a drag there.
CursorReadout StartDrag(GraphContext& context, int x, int y, int g);

// While a drag is on: shows the band from the press point to (x, y) above the picture, red while
// the rectangle spans less than a tenth of the current X range or of the Y range (too small to
// zoom to), else black. Otherwise does nothing.
void TrackZoomBand(GraphContext& context, int x, int y, int g);

// The release at (x, y) that ends a drag. If the rectangle from the press point spans at least a
// tenth of the current X range and of the Y range, graph g's ranges become exactly that rectangle
// (either drag direction, corners as they are, even beyond the plot area), the label decimals
// follow the new spans, and the graph is repainted; otherwise nothing changes. In every case the
// band goes and the drag ends. A release without a drag on (one that did not start on the graph)
// only removes the band.
void FinishZoom(GraphContext& context, int x, int y, int g);

// The double-click: back to the automatic ranges (AutoScale), discarding every zoom, and repaint.
// The drag state is left alone.
void ReturnToAutoScale(GraphContext& context, int g);

// Matches graph g's picture to its host's size and repaints it, when the host is at least 83
// pixels (1.5 x the margins) in both directions; a smaller host keeps its picture as it is.
void ResizeGraph(GraphContext& context, int g);

} // namespace ferolka

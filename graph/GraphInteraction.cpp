#include "graph/GraphInteraction.h"

#include <cmath>

#include "graph/GraphOperations.h"
#include "graph/GraphPainter.h"
#include "platform/qt/Canvas.h"

namespace ferolka {

namespace {

// Whether the rectangle from the drag's start to data point (x2, y2) is too small to zoom to.
bool BelowZoomThreshold(const GraphStore& store, int g, double x2, double y2) {
    return std::fabs(store.ZoomStartX - x2) < 0.1 * (store.XMax[g] - store.XMin[g]) ||
           std::fabs(store.ZoomStartY - y2) < 0.1 * (store.YMax[g] - store.YMin[g]);
}

// One axis of the zoom: its limits from the press to the release, the lower first; as they were
// when the two are the same.
void ZoomAxis(double start, double end, double& min, double& max) {
    if (start < end) {
        min = start;
        max = end;
    } else if (start > end) {
        min = end;
        max = start;
    }
}

} // namespace

CursorReadout StartDrag(GraphContext& context, int x, int y, int g) {
    CheckGraphIndex(g);
    GraphStore& store = context.Store;
    const PlotFrame frame = CurrentFrame(context, g);
    const double dataX = PixelToDataX(frame, x), dataY = PixelToDataY(frame, y);
    CursorReadout readout{
        ReadoutText(dataX, store.XDecimals[g], context.DecimalSeparator),
        ReadoutText(dataY, store.YDecimals[g], context.DecimalSeparator),
    };
    store.ZoomStartX = dataX;
    store.ZoomStartY = dataY;
    store.Dragging = 1;
    return readout;
}

void TrackZoomBand(GraphContext& context, int x, int y, int g) {
    CheckGraphIndex(g);
    const GraphStore& store = context.Store;
    if (store.Dragging != 1) return;
    GraphHost* host = context.Hosts[g];
    if (!host) return;
    const PlotFrame frame = CurrentFrame(context, g);
    const bool refused = BelowZoomThreshold(store, g, PixelToDataX(frame, x), PixelToDataY(frame, y));
    host->ShowZoomBand(ToCanvasCoordinate(DataToPixelX(frame, store.ZoomStartX)),
                       ToCanvasCoordinate(DataToPixelY(frame, store.ZoomStartY)), x, y, refused);
}

void FinishZoom(GraphContext& context, int x, int y, int g) {
    CheckGraphIndex(g);
    GraphStore& store = context.Store;
    const PlotFrame frame = CurrentFrame(context, g);
    const double x2 = PixelToDataX(frame, x), y2 = PixelToDataY(frame, y);
    if (store.Dragging == 1 && !BelowZoomThreshold(store, g, x2, y2)) {
        ZoomAxis(store.ZoomStartX, x2, store.XMin[g], store.XMax[g]);
        ZoomAxis(store.ZoomStartY, y2, store.YMin[g], store.YMax[g]);
        store.YDecimals[g] = DecimalsForSpan(std::fabs(store.YMin[g] - store.YMax[g]));
        store.XDecimals[g] = DecimalsForSpan(std::fabs(store.XMin[g] - store.XMax[g]));
        RedrawGraph(context, g);
    }
    if (GraphHost* host = context.Hosts[g]) host->HideZoomBand();
    store.Dragging = 0;
}

void ReturnToAutoScale(GraphContext& context, int g) {
    CheckGraphIndex(g);
    AutoScale(context.Store, g, CurrentStepCount(context));
    RedrawGraph(context, g);
}

void ResizeGraph(GraphContext& context, int g) {
    CheckGraphIndex(g);
    GraphHost* host = context.Hosts[g];
    if (!host) return;
    const int w = host->HostWidth(), h = host->HostHeight();
    if (w < 82.5 || h < 82.5) return;
    QImage& picture = host->Picture();
    if (picture.width() != w || picture.height() != h) picture = QImage(w, h, QImage::Format_RGB32);
    RedrawGraph(context, g);
}

} // namespace ferolka

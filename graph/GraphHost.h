#pragma once
// What the graph module needs from the control that hosts a graph: its size, the bitmap the graph
// is painted on, and an overlay for the zoom band drawn above that bitmap.

#include <QImage>

namespace ferolka {

class GraphHost {
  public:
    virtual ~GraphHost() = default;

    // The host's current size in pixels; every mapping and every redraw reads it afresh.
    virtual int HostWidth() const = 0;
    virtual int HostHeight() const = 0;

    // The bitmap the graph is painted on. Null until first drawn or sized; its size follows the
    // host's only through ResizeGraph.
    virtual QImage& Picture() = 0;

    // Called after the picture has been repainted, so the host can show it.
    virtual void PictureChanged() {}

    // Shows the dashed zoom band with corners (x1, y1) and (x2, y2) in host pixels above the picture,
    // red when releasing now would not zoom (refused), else black; replaces any earlier band.
    virtual void ShowZoomBand(int x1, int y1, int x2, int y2, bool refused) {
        (void)x1, (void)y1, (void)x2, (void)y2, (void)refused;
    }
    virtual void HideZoomBand() {}
};

} // namespace ferolka

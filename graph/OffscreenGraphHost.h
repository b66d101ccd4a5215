#pragma once
// A graph host without a window: a size and a picture. For rendering a graph without a display
// (the command line's plot) and for tests.

#include "graph/GraphHost.h"

namespace ferolka {

class OffscreenGraphHost : public GraphHost {
  public:
    OffscreenGraphHost(int width, int height) : width_(width), height_(height) {}

    // Changes the host's size; the picture follows only through ResizeGraph.
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    int HostWidth() const override { return width_; }
    int HostHeight() const override { return height_; }
    QImage& Picture() override { return picture_; }

  private:
    int width_;
    int height_;
    QImage picture_;
};

} // namespace ferolka

#pragma once
// The image control that hosts a graph: it owns the graph's bitmap (the picture), shows it at its
// top-left corner with the zoom band above it, and reports mouse presses, moves, releases and
// double-clicks (any button) in its own pixel coordinates. A double-click reports DoubleClicked
// and then MouseDown for its second press; its release comes as MouseUp as usual.

#include <QImage>
#include <QWidget>

#include "graph/GraphHost.h"

namespace ferolka {

class GraphImage : public QWidget, public GraphHost {
    Q_OBJECT

  public:
    explicit GraphImage(QWidget* parent = nullptr);

    QImage& Picture() override { return picture_; }
    const QImage& Picture() const { return picture_; }

    int HostWidth() const override { return width(); }
    int HostHeight() const override { return height(); }
    void PictureChanged() override { update(); }
    void ShowZoomBand(int x1, int y1, int x2, int y2, bool refused) override;
    void HideZoomBand() override;

    bool ZoomBandVisible() const { return bandVisible_; }
    bool ZoomBandRefused() const { return bandRefused_; }
    // The band's corners as given: the press point first, the mouse second.
    QPoint ZoomBandStart() const { return bandStart_; }
    QPoint ZoomBandEnd() const { return bandEnd_; }

  signals:
    void MouseDown(int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y);
    void DoubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QImage picture_;
    bool bandVisible_ = false;
    bool bandRefused_ = false;
    QPoint bandStart_;
    QPoint bandEnd_;
};

} // namespace ferolka

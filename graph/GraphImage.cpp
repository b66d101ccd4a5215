#include "graph/GraphImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace ferolka {

GraphImage::GraphImage(QWidget* parent) : QWidget(parent) {
    // The picture covers the whole control; nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphImage::ShowZoomBand(int x1, int y1, int x2, int y2, bool refused) {
    bandVisible_ = true;
    bandRefused_ = refused;
    bandStart_ = QPoint(x1, y1);
    bandEnd_ = QPoint(x2, y2);
    update();
}

void GraphImage::HideZoomBand() {
    if (!bandVisible_) return;
    bandVisible_ = false;
    update();
}

void GraphImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
    if (!bandVisible_) return;
    // Dashed 18 on, 6 off, one pixel wide.
    QPen pen(bandRefused_ ? Qt::red : Qt::black);
    pen.setWidth(1);
    pen.setCosmetic(true);
    pen.setDashPattern({18, 6});
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPoint a = bandStart_, b = bandEnd_;
    const QPoint corners[] = {a, QPoint(b.x(), a.y()), b, QPoint(a.x(), b.y()), a};
    painter.drawPolyline(corners, 5);
}

void GraphImage::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseDown(p.x(), p.y());
}

void GraphImage::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseMove(p.x(), p.y());
}

void GraphImage::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseUp(p.x(), p.y());
}

void GraphImage::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click is a press too: it gives a readout and starts a drag, so
    // the release that follows is judged from it and not from the first click's point.
    const QPoint p = event->position().toPoint();
    emit DoubleClicked();
    emit MouseDown(p.x(), p.y());
}

} // namespace ferolka

#include "graph/GraphImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace ferolka {

GraphImage::GraphImage(QWidget* parent) : QWidget(parent) {}

void GraphImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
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

void GraphImage::mouseDoubleClickEvent(QMouseEvent*) { emit DoubleClicked(); }

} // namespace ferolka

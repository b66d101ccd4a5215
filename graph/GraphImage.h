#pragma once
// The image control that hosts a graph: it owns the graph's bitmap (the picture), shows it,
// and reports mouse presses, moves, releases and double-clicks in its own pixel coordinates.
// Drawing into the picture does not repaint the widget; callers call update().

#include <QImage>
#include <QWidget>

namespace ferolka {

class GraphImage : public QWidget {
    Q_OBJECT

public:
    explicit GraphImage(QWidget* parent = nullptr);

    QImage& Picture() { return picture_; }
    const QImage& Picture() const { return picture_; }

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
};

} // namespace ferolka

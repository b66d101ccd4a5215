#pragma once
// A chart that grows with its window, for the tuning window: a curve of one result against an
// input with gaps where shots gave no result, a marker at an input value, a horizontal limit
// line, a histogram, a picture drawn elsewhere (the energy map, a comparison) scaled to fit, or a
// drawing made at the chart's own size (a chronograph string).
// Drawing only: the titles come from the caller. A click picks the nearest point of the curve.
// Its ticks, labels, reference lines and bars are the chart kit's (graph/ChartAxis.h, ChartParts.h).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "analysis/Histogram.h"
#include "graph/ChartParts.h"

namespace ferolka {

struct ChartCurve {
    std::vector<double> Xs;
    std::vector<std::optional<double>> Ys; // nullopt: a gap (the shot gave no result)
};

class ChartView : public QWidget {
    Q_OBJECT

  public:
    explicit ChartView(QWidget* parent = nullptr);

    // decimalSeparator is for the axis labels.
    void SetTitles(const std::string& xTitle, const std::string& yTitle, char decimalSeparator);
    // The separator of the axis labels, also of an empty chart's.
    void SetDecimalSeparator(char decimalSeparator);
    void ShowCurve(ChartCurve curve);
    void ShowBars(HistogramBins bars);
    void ShowPicture(QImage picture);
    // draw(painter, size) paints the chart at its size; below minimum it is drawn at minimum and
    // scaled down.
    using Drawing = std::function<void(QPainter&, QSize)>;
    void ShowDrawing(Drawing draw, QSize minimum);
    void Clear();
    void SetMarker(std::optional<double> x);
    void SetLimit(std::optional<double> y, const std::string& label);
    // The point picked last by a click, if any (its index into the curve).
    std::optional<int> PickedPoint() const { return picked_; }

    // The chart as it is drawn, at the given size (for saving it as a picture).
    QImage Render(QSize size) const;
    // Paints the chart at size with painter, as on the screen.
    void Draw(QPainter& painter, QSize size) const;

  signals:
    void PointPicked(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QSize sizeHint() const override { return {520, 360}; }

  private:
    // The plot area and the value ranges it shows.
    ChartFrame FrameFor(QSize size) const;

    enum class Kind { Empty, Curve, Bars, Picture, Drawing } kind_ = Kind::Empty;
    ChartCurve curve_;
    HistogramBins bars_;
    QImage picture_;
    Drawing drawing_;
    QSize drawingMinimum_;
    std::string xTitle_, yTitle_;
    char decimalSeparator_ = '.';
    std::optional<double> marker_;
    std::optional<double> limit_;
    std::string limitLabel_;
    std::optional<int> picked_;
};

} // namespace ferolka

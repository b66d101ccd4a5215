#include "graph/LadderPicture.h"

#include <algorithm>
#include <cmath>

#include <QPainterPath>

#include "graph/ChartAxis.h"
#include "graph/ChartParts.h"
#include "graph/PictureText.h"

namespace ferolka {

namespace {

constexpr int Left = 100, Top = 60, Right = 30, Below = 110;

const QColor StringColour = QColor::fromRgb(LadderStringColour);
const QColor CurveColour = QColor::fromRgb(LadderCurveColour);

} // namespace

QImage LadderImage(const LadderPicture& picture, char decimalSeparator) {
    QImage image(LadderImageSize, QImage::Format_RGB32);
    QPainter painter(&image);
    DrawLadder(painter, image.size(), picture, decimalSeparator);
    return image;
}

void DrawLadder(QPainter& painter, QSize size, const LadderPicture& picture, char decimalSeparator) {
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawPictureTitle(painter, size.width(), picture.Title);
    if (picture.Values.empty()) return;

    // The range of the bars and of the curve, a margin around it; the strings' values across.
    double low = INFINITY, high = -INFINITY;
    for (std::size_t i = 0; i < picture.Values.size(); ++i) {
        low = std::min(low, picture.Means[i] - picture.StandardDeviations[i]);
        high = std::max(high, picture.Means[i] + picture.StandardDeviations[i]);
    }
    for (double v : picture.CurveVelocity)
        if (std::isfinite(v)) low = std::min(low, v), high = std::max(high, v);
    const double margin = high > low ? (high - low) * 0.1 : 1;
    low -= margin, high += margin;
    const auto [first, last] = std::minmax_element(picture.Values.begin(), picture.Values.end());
    const double across = *last > *first ? (*last - *first) * 0.08 : std::max(std::abs(*first) * 0.05, 1.0);
    const ChartFrame frame{QRectF(Left, Top, std::max(60, size.width() - Left - Right),
                                  std::max(40, size.height() - Top - Below)),
                           *first - across, *last + across, low, high};
    DrawChartAxes(painter, frame, RoundTicks(frame.XLow, frame.XHigh), RoundTicks(low, high), picture.XTitle,
                  picture.YTitle, decimalSeparator);

    // The curve, broken where a shot did not complete.
    QPainterPath curve;
    bool drawing = false;
    for (std::size_t i = 0; i < picture.CurveInput.size(); ++i) {
        if (!std::isfinite(picture.CurveVelocity[i])) {
            drawing = false;
            continue;
        }
        const QPointF point = frame.Map(picture.CurveInput[i], picture.CurveVelocity[i]);
        drawing ? curve.lineTo(point) : curve.moveTo(point);
        drawing = true;
    }
    painter.setPen(QPen(CurveColour, 2));
    painter.drawPath(curve);

    // The strings: the mean, and a bar of ± one standard deviation with ends.
    painter.setPen(QPen(StringColour, 1.5));
    painter.setBrush(StringColour);
    for (std::size_t i = 0; i < picture.Values.size(); ++i) {
        const double x = frame.X(picture.Values[i]);
        const double top = frame.Y(picture.Means[i] + picture.StandardDeviations[i]);
        const double bottom = frame.Y(picture.Means[i] - picture.StandardDeviations[i]);
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
        painter.drawLine(QPointF(x - 6, top), QPointF(x + 6, top));
        painter.drawLine(QPointF(x - 6, bottom), QPointF(x + 6, bottom));
        painter.drawEllipse(QPointF(x, frame.Y(picture.Means[i])), 4, 4);
    }
    painter.setBrush(Qt::NoBrush);

    // The legend under the axis title.
    const int legendTop = static_cast<int>(frame.Area.bottom()) + 62;
    painter.setFont(PictureFont(13));
    painter.setPen(QPen(StringColour, 1.5));
    painter.setBrush(StringColour);
    painter.drawEllipse(QPointF(Left + 14, legendTop + 9), 4, 4);
    painter.setBrush(Qt::NoBrush);
    const int curveLeft =
        Left + 60 + DrawLegendEntry(painter, {Left, legendTop}, {}, {36, 14}, picture.StringsLegend);
    painter.setPen(QPen(CurveColour, 2));
    painter.drawLine(curveLeft, legendTop + 9, curveLeft + 28, legendTop + 9);
    DrawLegendEntry(painter, {curveLeft, legendTop}, {}, {36, 14}, picture.CurveLegend);
}

} // namespace ferolka

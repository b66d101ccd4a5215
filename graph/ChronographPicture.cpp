#include "graph/ChronographPicture.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "graph/PictureText.h"
#include "platform/NumberText.h"

namespace ferolka {

namespace {

// The picture ferolka-cli writes is ImageWidth wide with panels PanelHeight high; drawn at another
// size (a window's panel) the panels share the room in the same proportions.
constexpr int ImageWidth = 1000;
constexpr int PanelTop = 60;
constexpr int PanelHeight = 380;
constexpr int ShotsLeft = 100;
constexpr int PanelGap = 100, RightMargin = 30;     // between the panels, after the histogram
constexpr int ShotsShare = 47, HistogramShare = 30; // of the panels' width: 470 and 300 at ImageWidth
constexpr int BelowPanels = 80, BottomMargin = 10;
constexpr int LineHeight = 20;
constexpr int StackedBelow = 700; // narrower pictures have the panels one above the other
constexpr int StackedGap = 60;    // between them: the upper one's labels and title
constexpr int StackedNotes = 3;   // the lines a wrapped note takes

const QColor MeanColour(200, 30, 30);
const QColor BandColour(240, 190, 190);
const QColor ShotColour(20, 60, 160);
const QColor BarColour(120, 150, 210);
const QColor NoteColour(90, 90, 90);

// About five round ticks (1, 2 or 5 times a power of ten apart) over [low, high].
std::vector<double> Ticks(double low, double high) {
    if (!(high > low)) return {low};
    const double raw = (high - low) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double step = raw / power < 1.5   ? power
                        : raw / power < 3.5 ? 2 * power
                        : raw / power < 7.5 ? 5 * power
                                            : 10 * power;
    std::vector<double> ticks;
    for (double k = std::ceil(low / step); k * step <= high + step * 1e-9 && ticks.size() < 50; ++k)
        ticks.push_back(k * step);
    return ticks;
}

std::string Label(double value, char decimalSeparator) {
    return FloatToStr(std::abs(value) < 1e-12 ? 0.0 : value, decimalSeparator);
}

// A panel's frame, its ticks with labels and its axis titles; maps values to pixels.
struct Panel {
    int Left, Top, Width, Height;
    double XLow, XHigh, YLow, YHigh;
    double X(double x) const { return Left + (x - XLow) / (XHigh - XLow) * Width; }
    double Y(double y) const { return Top + Height - (y - YLow) / (YHigh - YLow) * Height; }

    void DrawAxes(QPainter& painter, const std::vector<double>& xTicks, const std::vector<double>& yTicks,
                  const std::string& xTitle, const std::string& yTitle, char separator) const {
        painter.setFont(PictureFont(12));
        for (double y : yTicks) {
            const int py = static_cast<int>(std::lround(Y(y)));
            painter.setPen(QColor(225, 225, 225));
            painter.drawLine(Left, py, Left + Width, py);
            painter.setPen(Qt::black);
            painter.drawLine(Left - 5, py, Left, py);
            painter.drawText(QRect(Left - 70, py - 9, 62, 18), Qt::AlignRight | Qt::AlignVCenter,
                             PictureText(Label(y, separator)));
        }
        for (double x : xTicks) {
            const int px = static_cast<int>(std::lround(X(x)));
            painter.drawLine(px, Top + Height, px, Top + Height + 5);
            painter.drawText(QRect(px - 40, Top + Height + 6, 80, 16), Qt::AlignHCenter | Qt::AlignTop,
                             PictureText(Label(x, separator)));
        }
        painter.setPen(Qt::black);
        painter.drawRect(Left, Top, Width, Height);
        painter.setFont(PictureFont(14));
        painter.drawText(QRect(Left, Top + Height + 24, Width, 22), Qt::AlignHCenter, PictureText(xTitle));
        painter.save();
        painter.translate(Left - 66, Top + Height);
        painter.rotate(-90);
        painter.drawText(QRect(0, -22, Height, 22), Qt::AlignHCenter | Qt::AlignVCenter, PictureText(yTitle));
        painter.restore();
    }
};

} // namespace

QSize ChronographImageSize(const ChronographPicture& picture) {
    return {ImageWidth, PanelTop + PanelHeight + BelowPanels +
                            static_cast<int>(picture.Notes.size()) * LineHeight + BottomMargin};
}

QImage ChronographImage(const ChronographPicture& picture, char decimalSeparator) {
    QImage image(ChronographImageSize(picture), QImage::Format_RGB32);
    QPainter painter(&image);
    DrawChronograph(painter, image.size(), picture, decimalSeparator);
    return image;
}

void DrawChronograph(QPainter& painter, QSize size, const ChronographPicture& picture,
                     char decimalSeparator) {
    const std::vector<double>& v = picture.Velocities;
    const int width = size.width();
    const int notesHeight = static_cast<int>(picture.Notes.size()) * LineHeight;
    int panelHeight = std::max(40, size.height() - PanelTop - BelowPanels - notesHeight - BottomMargin);
    const int panelsWidth = std::max(100, width - ShotsLeft - PanelGap - RightMargin);
    int shotsWidth = panelsWidth * ShotsShare / (ShotsShare + HistogramShare);
    int histogramLeft = ShotsLeft + shotsWidth + PanelGap;
    int histogramWidth = panelsWidth - shotsWidth;
    int histogramTop = PanelTop;
    // A narrow panel (a window's): the histogram under the shots, the notes wrapped.
    const bool stacked = width < StackedBelow;
    if (stacked) {
        shotsWidth = histogramWidth = std::max(60, width - ShotsLeft - RightMargin);
        histogramLeft = ShotsLeft;
        panelHeight = std::max(40, (size.height() - PanelTop - BelowPanels - StackedNotes * notesHeight -
                                    BottomMargin - StackedGap) /
                                       2);
        histogramTop = PanelTop + panelHeight + StackedGap;
    }
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.setFont(PictureFont(16, true));
    painter.drawText(QRect(0, 10, width, 26), Qt::AlignHCenter | Qt::AlignVCenter,
                     PictureText(picture.Title));
    if (v.empty()) return;

    // The shots: the velocity range with the band, a margin around it.
    const double sd = picture.StandardDeviation;
    double low = std::min(*std::min_element(v.begin(), v.end()), picture.Mean - sd);
    double high = std::max(*std::max_element(v.begin(), v.end()), picture.Mean + sd);
    const double margin = high > low ? (high - low) * 0.1 : 1;
    low -= margin, high += margin;
    const std::vector<double> velocityTicks = Ticks(low, high);
    std::vector<double> shotTicks;
    for (double t : Ticks(1, static_cast<double>(v.size())))
        if (t == std::floor(t)) shotTicks.push_back(t);
    const Panel shots{ShotsLeft, PanelTop, shotsWidth, panelHeight, 0.5, v.size() + 0.5, low, high};

    painter.fillRect(QRectF(QPointF(shots.Left, shots.Y(picture.Mean + sd)),
                            QPointF(shots.Left + shots.Width, shots.Y(picture.Mean - sd))),
                     BandColour);
    shots.DrawAxes(painter, shotTicks, velocityTicks, picture.ShotsXTitle, picture.ShotsYTitle,
                   decimalSeparator);
    painter.setPen(QPen(MeanColour, 2));
    painter.drawLine(QPointF(shots.Left, shots.Y(picture.Mean)),
                     QPointF(shots.Left + shots.Width, shots.Y(picture.Mean)));
    QPainterPath path;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const QPointF point(shots.X(i + 1.0), shots.Y(v[i]));
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    painter.setPen(QPen(ShotColour, 1));
    painter.drawPath(path);
    painter.setBrush(ShotColour);
    const double radius = v.size() <= 100 ? 3.5 : 2;
    for (std::size_t i = 0; i < v.size(); ++i)
        painter.drawEllipse(QPointF(shots.X(i + 1.0), shots.Y(v[i])), radius, radius);
    painter.setBrush(Qt::NoBrush);

    // The histogram over the same velocities, with the mean marked.
    const HistogramBins bins = VelocityHistogram(v);
    const int most = *std::max_element(bins.Counts.begin(), bins.Counts.end());
    const double binsEnd = bins.From + bins.Width * static_cast<double>(bins.Counts.size());
    const double histogramMargin = (binsEnd - bins.From) * 0.05;
    std::vector<double> countTicks;
    for (double t : Ticks(0, most))
        if (t == std::floor(t)) countTicks.push_back(t);
    const Panel histogram{histogramLeft,
                          histogramTop,
                          histogramWidth,
                          panelHeight,
                          bins.From - histogramMargin,
                          binsEnd + histogramMargin,
                          0,
                          most * 1.1};
    histogram.DrawAxes(painter, Ticks(histogram.XLow, histogram.XHigh), countTicks, picture.HistogramXTitle,
                       picture.HistogramYTitle, decimalSeparator);
    for (std::size_t i = 0; i < bins.Counts.size(); ++i) {
        const double from = bins.From + bins.Width * static_cast<double>(i);
        const QRectF bar(QPointF(histogram.X(from), histogram.Y(bins.Counts[i])),
                         QPointF(histogram.X(from + bins.Width), histogram.Y(0)));
        painter.fillRect(bar, BarColour);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(bar);
    }
    painter.setPen(QPen(MeanColour, 2));
    painter.drawLine(QPointF(histogram.X(picture.Mean), histogram.Top),
                     QPointF(histogram.X(picture.Mean), histogram.Top + histogram.Height));

    // Legend and notes.
    const int legendLeft = stacked ? 20 : ShotsLeft;
    const int legendTop = histogramTop + panelHeight + 52;
    painter.setFont(PictureFont(13));
    painter.setPen(QPen(MeanColour, 2));
    painter.drawLine(legendLeft, legendTop + 9, legendLeft + 28, legendTop + 9);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(legendLeft + 36, legendTop + 14), PictureText(picture.MeanLegend));
    const int bandLeft =
        legendLeft + 60 + QFontMetrics(painter.font()).horizontalAdvance(PictureText(picture.MeanLegend));
    painter.fillRect(bandLeft, legendTop + 3, 28, 12, BandColour);
    painter.drawText(QPoint(bandLeft + 36, legendTop + 14), PictureText(picture.BandLegend));
    painter.setPen(NoteColour);
    if (stacked) {
        painter.drawText(QRect(10, legendTop + 24, width - 20, StackedNotes * notesHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, PictureText([&] {
                             std::string notes;
                             for (const std::string& note : picture.Notes)
                                 notes += (notes.empty() ? "" : "\n") + note;
                             return notes;
                         }()));
        return;
    }
    for (std::size_t i = 0; i < picture.Notes.size(); ++i)
        painter.drawText(QPoint(ShotsLeft, legendTop + 14 + static_cast<int>(i + 1) * LineHeight),
                         PictureText(picture.Notes[i]));
}

} // namespace ferolka

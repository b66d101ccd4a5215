#include "graph/ChartParts.h"

#include <QFontMetrics>

#include "graph/PictureText.h"

namespace ferolka {

void DrawPictureTitle(QPainter& painter, int width, const std::string& title) {
    painter.setFont(PictureFont(16, true));
    painter.drawText(QRect(0, 10, width, 26), Qt::AlignHCenter | Qt::AlignVCenter, PictureText(title));
}

void DrawAxisTitles(QPainter& painter, const QRect& xBox, Qt::Alignment xAlignment, const std::string& xTitle,
                    const QRect& yBox, const std::string& yTitle) {
    painter.setFont(PictureFont(14));
    painter.drawText(xBox, xAlignment, PictureText(xTitle));
    painter.save();
    painter.translate(yBox.left(), yBox.top() + yBox.height());
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, yBox.height(), yBox.width()), Qt::AlignHCenter | Qt::AlignVCenter,
                     PictureText(yTitle));
    painter.restore();
}

double DrawLevelLine(QPainter& painter, const ChartFrame& frame, double y, const QPen& pen) {
    const double py = frame.Y(y);
    painter.setPen(pen);
    painter.drawLine(QPointF(frame.Area.left(), py), QPointF(frame.Area.right(), py));
    return py;
}

double DrawMarkLine(QPainter& painter, const ChartFrame& frame, double x, const QPen& pen) {
    const double px = frame.X(x);
    painter.setPen(pen);
    painter.drawLine(QPointF(px, frame.Area.top()), QPointF(px, frame.Area.bottom()));
    return px;
}

void DrawBars(QPainter& painter, const ChartFrame& frame, const HistogramBins& bars, const QColor& colour,
              BarEdges edges) {
    painter.setPen(QPen(Qt::black, 1));
    for (size_t i = 0; i < bars.Counts.size(); ++i) {
        const double from = bars.From + bars.Width * static_cast<double>(i);
        const QRectF bar(frame.Map(from, bars.Counts[i]), frame.Map(from + bars.Width, 0));
        if (edges == BarEdges::Apart) {
            painter.fillRect(bar.normalized().adjusted(0.5, 0, -0.5, 0), colour);
        } else {
            painter.fillRect(bar, colour);
            painter.drawRect(bar);
        }
    }
}

void DrawNotes(QPainter& painter, int left, int top, const std::vector<std::string>& notes) {
    painter.setFont(PictureFont(13));
    painter.setPen(NoteColour);
    for (size_t i = 0; i < notes.size(); ++i)
        painter.drawText(QPoint(left, top + 15 + static_cast<int>(i) * NoteLineHeight),
                         PictureText(notes[i]));
}

int DrawLegendEntry(QPainter& painter, QPoint at, const LegendKey& key, QPoint textAt,
                    const std::string& text, const QColor& textColour) {
    if (!key.Patch.isEmpty()) {
        const QRect patch = key.Patch.translated(at);
        painter.fillRect(patch, key.Colour);
        if (key.Framed) {
            painter.setPen(Qt::black);
            painter.drawRect(patch);
        }
    }
    painter.setPen(textColour);
    const QString shown = PictureText(text);
    painter.drawText(at + textAt, shown);
    return QFontMetrics(painter.font()).horizontalAdvance(shown);
}

} // namespace ferolka

#include "graph/EnergyMapPicture.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QPen>

#include "graph/ChartAxis.h"
#include "graph/ChartParts.h"
#include "graph/PictureText.h"
#include "platform/NumberText.h"

namespace ferolka {

namespace {

// The cells' area starts MapLeft from the left (the rotated title and the tick labels) and MapTop
// from the top (the title and the scale's title); right of it the colour scale takes ScaleWidth,
// under it the tick labels and the axis title take BelowMap, then the legend's and the notes'
// lines.
constexpr int MapLeft = 104, MapTop = 64;
constexpr int ScaleGap = 22, BarWidth = 22, ScaleWidth = ScaleGap + BarWidth + 70;
constexpr int BelowMap = 60, BottomMargin = 10;
constexpr int LineHeight = NoteLineHeight;
constexpr int ImageMapWidth = 600, ImageMapHeight = 420;
constexpr int TextSize = 13;

// The legend's entries laid out in rows that fit width: each entry's key, text, row and left. The
// contour has its entry where it crosses the cells.
struct LegendEntry {
    LegendKey Key;
    bool Line = false; // a line of the contour's colour instead of a patch
    std::string Text;
    int Row = 0, Left = 0;
};

std::vector<LegendEntry> LegendOf(const EnergyMapPicture& picture, int width) {
    std::vector<LegendEntry> entries;
    const QRect patch(0, 3, 14, 14);
    if (AnyEnergyCell(picture, EnergyCell::OverLimit))
        entries.push_back({{patch, EnergyLimitColour, true}, false, picture.OverLimitLegend});
    if (AnyEnergyCell(picture, EnergyCell::Other))
        entries.push_back({{patch, OtherMessageColour, true}, false, picture.OtherLegend});
    if (!EnergyContour(picture).empty()) entries.push_back({{}, true, picture.LimitLegend});
    const QFontMetrics metrics(PictureFont(TextSize));
    int row = 0, left = 0;
    for (LegendEntry& entry : entries) {
        const int entryWidth = (entry.Line ? 34 : 20) + metrics.horizontalAdvance(PictureText(entry.Text));
        if (left > 0 && left + entryWidth > width) ++row, left = 0;
        entry.Row = row, entry.Left = left;
        left += entryWidth + 30;
    }
    return entries;
}

int LegendRows(const std::vector<LegendEntry>& entries) {
    return entries.empty() ? 0 : entries.back().Row + 1;
}

// The room under the cells at width.
int BelowCells(const EnergyMapPicture& picture, int width) {
    return BelowMap + LegendRows(LegendOf(picture, width - MapLeft)) * LineHeight +
           static_cast<int>(picture.Notes.size()) * LineHeight + BottomMargin;
}

} // namespace

QRectF EnergyMapArea(QSize size, const EnergyMapPicture& picture) {
    return QRectF(MapLeft, MapTop, std::max(40, size.width() - MapLeft - ScaleWidth),
                  std::max(40, size.height() - MapTop - BelowCells(picture, size.width())));
}

QRectF EnergyMapCell(const QRectF& area, int columns, int rows, int i, int j) {
    const double width = area.width() / columns, height = area.height() / rows;
    return QRectF(area.left() + i * width, area.bottom() - (j + 1) * height, width, height);
}

std::optional<std::size_t> EnergyMapCellAt(QSize size, const EnergyMapPicture& picture, QPointF at) {
    const QRectF area = EnergyMapArea(size, picture);
    const int columns = static_cast<int>(picture.Across.size()),
              rows = static_cast<int>(picture.Upwards.size());
    if (!area.contains(at) || columns == 0 || rows == 0) return std::nullopt;
    const int i =
        std::clamp(static_cast<int>((at.x() - area.left()) / area.width() * columns), 0, columns - 1);
    const int j = std::clamp(static_cast<int>((area.bottom() - at.y()) / area.height() * rows), 0, rows - 1);
    return static_cast<std::size_t>(i) * rows + j;
}

QSize EnergyMapImageSize(const EnergyMapPicture& picture) {
    int notesWidth = 0;
    const QFontMetrics metrics(PictureFont(TextSize));
    for (const std::string& note : picture.Notes)
        notesWidth = std::max(notesWidth, metrics.horizontalAdvance(PictureText(note)));
    const int width = std::max(MapLeft + ImageMapWidth + ScaleWidth, MapLeft + notesWidth + 30);
    return {width, MapTop + ImageMapHeight + BelowCells(picture, width)};
}

QImage EnergyMapImage(const EnergyMapPicture& picture, char decimalSeparator) {
    QImage image(EnergyMapImageSize(picture), QImage::Format_RGB32);
    QPainter painter(&image);
    DrawEnergyMap(painter, image.size(), picture, decimalSeparator);
    return image;
}

void DrawEnergyMap(QPainter& painter, QSize size, const EnergyMapPicture& picture, char decimalSeparator) {
    // Cell i * rows + j: the first input's i-th value across, the second's j-th upwards.
    const std::vector<double>& across = picture.Across;
    const std::vector<double>& upwards = picture.Upwards;
    const int columns = static_cast<int>(across.size()), rows = static_cast<int>(upwards.size());
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    DrawPictureTitle(painter, size.width(), picture.Title);
    if (columns == 0 || rows == 0 || picture.Cells.size() != across.size() * upwards.size()) return;

    const EnergyRange energies = EnergyRangeOf(picture);
    const double low = energies.Low, high = energies.High;

    const QRectF area = EnergyMapArea(size, picture);
    const QRect box = area.toRect();
    const double cellWidth = area.width() / columns, cellHeight = area.height() / rows;

    // Cells, with the energy written in those wide enough for it.
    const bool writeValues = cellWidth >= 46 && cellHeight >= 18;
    painter.setFont(PictureFont(12));
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            const EnergyCell& shot = picture.Cells[static_cast<std::size_t>(i) * rows + j];
            const QRectF cell = EnergyMapCell(area, columns, rows, i, j);
            // Edge to edge: each cell from its rounded left and top to the next one's.
            const QRect pixels(
                QPoint(static_cast<int>(std::lround(cell.left())), static_cast<int>(std::lround(cell.top()))),
                QPoint(static_cast<int>(std::lround(cell.right())) - 1,
                       static_cast<int>(std::lround(cell.bottom())) - 1));
            const bool limit = shot.Kind == EnergyCell::OverLimit;
            const double t = shot.Kind == EnergyCell::Value ? energies.Share(shot.Energy) : 0;
            painter.fillRect(pixels, shot.Kind == EnergyCell::Value ? EnergyScaleColour(t)
                                     : limit                        ? EnergyLimitColour
                                                                    : OtherMessageColour);
            if (!writeValues) continue;
            painter.setPen(shot.Kind == EnergyCell::Value ? (WhiteTextOnScale(t) ? Qt::white : Qt::black)
                                                          : (limit ? Qt::white : Qt::black));
            painter.drawText(cell, Qt::AlignCenter,
                             PictureText(shot.Kind == EnergyCell::Value
                                             ? FixedText(shot.Energy, 2, decimalSeparator)
                                         : limit ? picture.OverLimitMark
                                                 : picture.OtherMark));
        }

    // The limit's contour through the cells' centres, and the cell picked.
    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing);
    if (picture.Limit) {
        painter.setPen(QPen(ContourColour, 3, Qt::SolidLine, Qt::RoundCap));
        const auto point = [&](double x, double y) {
            return QPointF(area.left() + (x + 0.5) * cellWidth, area.bottom() - (y + 0.5) * cellHeight);
        };
        for (const IsoSegment& s : EnergyContour(picture))
            painter.drawLine(point(s.X0, s.Y0), point(s.X1, s.Y1));
    }
    if (picture.Picked && *picture.Picked < picture.Cells.size()) {
        const int i = static_cast<int>(*picture.Picked / rows), j = static_cast<int>(*picture.Picked % rows);
        const QRectF cell = EnergyMapCell(area, columns, rows, i, j);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawRect(cell.adjusted(2, 2, -2, -2));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.restore();
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(box);

    // Round ticks of both inputs, placed where their values lie between the cells' centres.
    painter.setFont(PictureFont(TextSize));
    const AxisTicks xTicks = MapTicks(across, area.width(), 80),
                    yTicks = MapTicks(upwards, area.height(), 40);
    for (double x : xTicks.Values) {
        const int px =
            static_cast<int>(std::lround(area.left() + (GridPosition(across, x) + 0.5) * cellWidth));
        painter.drawLine(px, box.bottom(), px, box.bottom() + 5);
        painter.drawText(QRect(px - 50, box.bottom() + 7, 100, 18), Qt::AlignHCenter | Qt::AlignTop,
                         PictureText(StepLabel(x, xTicks.Step, decimalSeparator)));
    }
    for (double y : yTicks.Values) {
        const int py =
            static_cast<int>(std::lround(area.bottom() - (GridPosition(upwards, y) + 0.5) * cellHeight));
        painter.drawLine(box.left() - 5, py, box.left(), py);
        painter.drawText(QRect(40, py - 9, box.left() - 48, 18), Qt::AlignRight | Qt::AlignVCenter,
                         PictureText(StepLabel(y, yTicks.Step, decimalSeparator)));
    }
    DrawAxisTitles(painter, QRect(box.left(), box.bottom() + 28, box.width(), 22),
                   Qt::AlignHCenter | Qt::AlignVCenter, picture.XTitle,
                   QRect(14, box.top(), 22, box.height()), picture.YTitle);

    // The colour scale with round energies, the limit marked on it.
    const int barLeft = box.right() + ScaleGap;
    if (low <= high) {
        for (int y = 0; y < box.height(); ++y) {
            painter.setPen(EnergyScaleColour(1.0 - static_cast<double>(y) / std::max(1, box.height() - 1)));
            painter.drawLine(barLeft, box.top() + y, barLeft + BarWidth - 1, box.top() + y);
        }
        painter.setPen(Qt::black);
        painter.drawRect(barLeft, box.top(), BarWidth, box.height());
        const auto energyY = [&](double energy) {
            return high > low ? static_cast<int>(
                                    std::lround(box.bottom() - (energy - low) / (high - low) * box.height()))
                              : box.top() + box.height() / 2;
        };
        const AxisTicks ticks = MapTicks({low, high}, box.height(), 40);
        for (double energy : ticks.Values) {
            const int y = energyY(energy);
            painter.drawLine(barLeft + BarWidth, y, barLeft + BarWidth + 5, y);
            painter.drawText(QRect(barLeft + BarWidth + 8, y - 9, ScaleWidth - ScaleGap - BarWidth - 8, 18),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             PictureText(StepLabel(energy, ticks.Step, decimalSeparator)));
        }
        if (picture.Limit && *picture.Limit >= low && *picture.Limit <= high) {
            painter.setPen(QPen(ContourColour, 3));
            painter.drawLine(barLeft - 3, energyY(*picture.Limit), barLeft + BarWidth + 3,
                             energyY(*picture.Limit));
        }
    }
    painter.setPen(Qt::black);
    painter.setFont(PictureFont(TextSize, true));
    painter.drawText(QRect(barLeft - 10, box.top() - 24, ScaleWidth - ScaleGap + 10, 20),
                     Qt::AlignLeft | Qt::AlignVCenter, PictureText(picture.ScaleTitle));

    // The legend of the cells without a value and of the contour, then the notes.
    const int legendTop = box.bottom() + BelowMap;
    const std::vector<LegendEntry> legend = LegendOf(picture, size.width() - MapLeft);
    painter.setFont(PictureFont(TextSize));
    for (const LegendEntry& entry : legend) {
        const QPoint at(box.left() + entry.Left, legendTop + entry.Row * LineHeight);
        if (entry.Line) {
            painter.setPen(QPen(ContourColour, 3));
            painter.drawLine(at + QPoint(0, 10), at + QPoint(26, 10));
        }
        DrawLegendEntry(painter, at, entry.Key, {entry.Line ? 34 : 20, 15}, entry.Text);
    }
    DrawNotes(painter, box.left(), legendTop + LegendRows(legend) * LineHeight - 4, size.width(),
              picture.Notes);
}

} // namespace ferolka

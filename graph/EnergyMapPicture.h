#pragma once
// The map of muzzle energy over two inputs (a two-input sweep): a cell per shot coloured by its
// energy, round ticks of both inputs, a colour scale, the contour of an energy limit and a legend
// of the cells without a value. Drawn at any size (a window's panel: the texts keep their size)
// or as ferolka-cli's picture. Drawing only (the contents are EnergyMapData.h's): every text comes
// from the caller.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include "graph/EnergyMapData.h"

namespace ferolka {

// Labels of numbers take decimalSeparator. They need a GUI application for the fonts
// (WithOffscreenGui of graph/PlotImage.h). EnergyMapImage is DrawEnergyMap at EnergyMapImageSize,
// whose cells take 600 × 420 pixels.
QSize EnergyMapImageSize(const EnergyMapPicture& picture);
QImage EnergyMapImage(const EnergyMapPicture& picture, char decimalSeparator);
void DrawEnergyMap(QPainter& painter, QSize size, const EnergyMapPicture& picture, char decimalSeparator);

// Where DrawEnergyMap at size puts the cells, the cell of the first input's i-th value (across)
// and the second's j-th (upwards), and the cell at a point (an index into Cells).
QRectF EnergyMapArea(QSize size, const EnergyMapPicture& picture);
QRectF EnergyMapCell(const QRectF& area, int columns, int rows, int i, int j);
std::optional<std::size_t> EnergyMapCellAt(QSize size, const EnergyMapPicture& picture, QPointF at);

// The colours of EnergyMapData.h as Qt's.
inline QColor ColourOf(Rgb rgb) {
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}
inline QColor EnergyScaleColour(double t) {
    return ColourOf(EnergyScaleRgb(t));
}
inline const QColor EnergyLimitColour = ColourOf(EnergyLimitRgb);
inline const QColor OtherMessageColour = ColourOf(OtherMessageRgb);
inline const QColor ContourColour = ColourOf(ContourRgb);

} // namespace ferolka

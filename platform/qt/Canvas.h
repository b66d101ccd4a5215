#pragma once
// A drawing surface over a 32-bit QImage with the state and operations of a classic bitmap canvas:
// a pen (width, colour, style), a brush colour, a font and a current position. Lines, rectangles
// and ellipses are rasterised here pixel by pixel so that their geometry is exact and the same on
// every machine; only text goes through QPainter.
//
// Geometry:
// - Pixel (x, y) is the square [x, x+1) x [y, y+1); y grows downwards.
// - Rectangles (FillRect, the box of Ellipse) cover the pixels from their left/top corner up to,
//   but not including, their right/bottom edge. FillRect of an inverted rectangle fills nothing;
//   Ellipse takes its box's corners in any order.
// - LineTo draws the pixels of the line from the current position up to, but leaving out, its
//   end pixel. A pen of width w stamps a w x w square around each pixel (for w = 2: the pixel and
//   its neighbours to the left, above and above-left). Dotted and dashed patterns (width-1 pens
//   only; wider pens draw solid) start afresh with every LineTo; their gaps are left untouched.
// - Coordinates are clamped to +-CanvasCoordinateLimit. Drawing outside the image is clipped
//   without changing which pixels inside it are drawn, and costs no more than the visible part.
//
// Text needs a QGuiApplication (fonts). Nothing else does.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRgb>

#include "platform/Colours.h"

namespace ferolka {

inline constexpr int CanvasCoordinateLimit = 1 << 30;

// A real pixel coordinate truncated toward zero and clamped to the canvas's range (never
// wrapped); NaN becomes 0.
inline int ToCanvasCoordinate(double value) {
    if (value != value) return 0;
    if (value <= -CanvasCoordinateLimit) return -CanvasCoordinateLimit;
    if (value >= CanvasCoordinateLimit) return CanvasCoordinateLimit;
    return static_cast<int>(value);
}

// Brings the segment from (x0, y0) to (x1, y1), in real pixel coordinates, within
// +-CanvasCoordinateLimit by cutting it along itself, so a line towards a point far beyond the
// canvas's range keeps its direction (clamping the point alone would bend it). Returns false when
// no part of the segment lies within the range. Coordinates that are not finite are clamped.
bool ClipToCanvasRange(double& x0, double& y0, double& x1, double& y1);

// The part of the segment from (x, y) by (dx, dy) that lies within left..right by top..bottom
// (edges included), as the parameters along it of the part's ends: (x + t dx, y + t dy) for
// Start <= t <= End, 0 to 1 being the whole segment. None when no part of it lies within.
struct SegmentPart {
    double Start = 0, End = 1;
};
std::optional<SegmentPart> SegmentPartWithin(double x, double y, double dx, double dy, double left,
                                             double top, double right, double bottom);

enum class PenStyle { Solid, Dot, Dash };

static_assert(std::is_same_v<ArgbColour, QRgb>);

struct CanvasPen {
    int Width = 1; // pixels; below 1 counts as 1
    QRgb Color = ColorBlack;
    PenStyle Style = PenStyle::Solid;
};

struct CanvasFont {
    std::string Name = "Arial"; // falls back to the metric-compatible Liberation Sans
    int Size = 10;              // points, at 96 pixels per inch: 10 pt is a 13-pixel em
    QRgb Color = ColorBlack;
};

class Canvas {
  public:
    // The image must stay alive and unresized while the canvas exists; other than 32-bit formats
    // are converted to Format_RGB32 first. A null image gives a canvas that draws nothing.
    explicit Canvas(QImage& image);

    CanvasPen Pen;
    QRgb BrushColor = ColorWhite;
    CanvasFont Font;

    // Fills the rectangle with the brush colour.
    void FillRect(int left, int top, int right, int bottom);
    void MoveTo(int x, int y);
    // Draws with the pen from the current position to (x, y), leaving out (x, y), which becomes
    // the current position.
    void LineTo(int x, int y);
    // Fills the text's box (TextWidth x TextHeight) at (x, y) with the brush colour, draws the
    // UTF-8 text in the font's colour with its top-left corner at (x, y), and moves the current
    // position to the end of the text, (x + TextWidth, y).
    void TextOut(int x, int y, std::string_view text);
    // The ellipse inscribed in the box: outlined with the pen (a ring of the pen's width, inside
    // the box) and filled with the brush colour.
    void Ellipse(int x1, int y1, int x2, int y2);

    int TextWidth(std::string_view text);
    int TextHeight(std::string_view text);
    QPoint PenPos() const { return pos_; }

  private:
    void DrawLine(int x0, int y0, int x1, int y1);
    void Stamp(long long x, long long y, int width, QRgb color);
    void SetPixel(long long x, long long y, QRgb color) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            reinterpret_cast<QRgb*>(bits_ + y * stride_)[x] = color;
    }
    const QFont& CurrentFont();
    enum class EllipsePart : unsigned char { Outside, Outline, Inside };
    // Which part of the ellipse inscribed in a w x h box pixel (x, y) of the box belongs to.
    static EllipsePart EllipsePixel(long long w, long long h, long long ring, long long x, long long y);

    QImage& image_;
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    int width_ = 0;
    int height_ = 0;
    QPoint pos_;
    QFont font_;
    std::string fontName_;
    int fontSize_ = -1;
    std::vector<EllipsePart> mask_; // the last small ellipse's shape, row by row
    int maskWidth_ = 0, maskHeight_ = 0, maskRing_ = 0;
};

} // namespace ferolka

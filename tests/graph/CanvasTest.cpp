// The drawing surface's geometry, pixel by pixel: lines without their end pixel, pen patterns and
// widths, clipping that does not change the drawn pixels, clamped coordinates, inscribed ellipses,
// text on filled boxes.

#include <climits>
#include <cmath>
#include <random>
#include <set>
#include <utility>

#include <QFontInfo>
#include <gtest/gtest.h>

#include "platform/qt/Canvas.h"

using namespace ferolka;

namespace {

constexpr QRgb Grey = 0xff808080;

QImage Blank(int w, int h, QRgb color = ColorWhite) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

using PixelSet = std::set<std::pair<int, int>>;

PixelSet PixelsOf(const QImage& image, QRgb color) {
    PixelSet set;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color) set.insert({x, y});
    return set;
}

PixelSet Row(int y, int x0, int x1) { // x0..x1 inclusive
    PixelSet set;
    for (int x = x0; x <= x1; ++x)
        set.insert({x, y});
    return set;
}

TEST(CanvasLine, LeavesOutTheEndPixelAndMovesTheCurrentPosition) {
    QImage image = Blank(20, 20);
    Canvas canvas(image);
    canvas.MoveTo(2, 5);
    canvas.LineTo(8, 5);
    EXPECT_EQ(canvas.PenPos(), QPoint(8, 5));
    EXPECT_EQ(PixelsOf(image, ColorBlack), Row(5, 2, 7));

    canvas.LineTo(8, 9); // continues from (8, 5): its start pixel is drawn now
    canvas.LineTo(8, 9); // zero length: nothing
    PixelSet expected = Row(5, 2, 7);
    for (int y = 5; y <= 8; ++y)
        expected.insert({8, y});
    EXPECT_EQ(PixelsOf(image, ColorBlack), expected);

    QImage diagonal = Blank(20, 20);
    Canvas d(diagonal);
    d.MoveTo(10, 10);
    d.LineTo(4, 7); // x-major, leftwards and up; halfway rows go away from the start
    EXPECT_EQ(PixelsOf(diagonal, ColorBlack), (PixelSet{{10, 10}, {9, 9}, {8, 9}, {7, 8}, {6, 8}, {5, 7}}));
}

TEST(CanvasLine, DotsAndDashesRestartWithEveryLineAndWidePensDrawSolid) {
    const struct {
        PenStyle style;
        int on, period;
    } rows[] = {{PenStyle::Dot, 3, 6}, {PenStyle::Dash, 18, 24}};
    for (const auto& row : rows) {
        QImage image = Blank(100, 4);
        Canvas canvas(image);
        canvas.Pen.Style = row.style;
        canvas.MoveTo(0, 1);
        canvas.LineTo(50, 1);
        canvas.LineTo(99, 1);
        for (int x = 0; x < 99; ++x) {
            const int i = x < 50 ? x : x - 50;
            EXPECT_EQ(image.pixel(x, 1) == ColorBlack, i % row.period < row.on) << x;
        }
        canvas.Pen.Width = 2;
        canvas.MoveTo(0, 3);
        canvas.LineTo(99, 3);
        EXPECT_EQ(PixelsOf(image.copy(0, 2, 100, 2), ColorBlack), [] {
            PixelSet s = Row(0, 0, 98);
            s.merge(Row(1, 0, 98));
            return s;
        }());
    }
}

TEST(CanvasLine, WidthTwoStampsThePixelAndItsUpperLeftNeighbours) {
    QImage image = Blank(12, 12);
    Canvas canvas(image);
    canvas.Pen = CanvasPen{2, ColorRed, PenStyle::Solid};
    canvas.MoveTo(3, 6);
    canvas.LineTo(7, 6);
    canvas.MoveTo(9, 2);
    canvas.LineTo(9, 4);
    PixelSet expected = Row(5, 2, 6);
    expected.merge(Row(6, 2, 6));
    for (int y = 1; y <= 3; ++y)
        expected.insert({8, y}), expected.insert({9, y});
    EXPECT_EQ(PixelsOf(image, ColorRed), expected);
}

// Clipping must only skip work: drawing into a small image gives the same pixels as the same
// lines drawn into a large image that contains them all, cut down to the small one's area.
TEST(CanvasLine, ClippingKeepsExactlyThePixelsOfTheUnclippedLine) {
    std::mt19937 random(20070501);
    std::uniform_int_distribution<int> coordinate(-700, 800);
    const int offset = 800;
    for (int width : {1, 2, 3}) {
        for (PenStyle style : {PenStyle::Solid, PenStyle::Dot}) {
            QImage small = Blank(60, 40), large = Blank(1700, 1700);
            Canvas s(small), l(large);
            s.Pen = l.Pen = CanvasPen{width, ColorBlue, style};
            for (int n = 0; n < 400; ++n) {
                const int x0 = coordinate(random), y0 = coordinate(random);
                const int x1 = coordinate(random), y1 = coordinate(random);
                s.MoveTo(x0, y0);
                s.LineTo(x1, y1);
                l.MoveTo(x0 + offset, y0 + offset);
                l.LineTo(x1 + offset, y1 + offset);
            }
            ASSERT_EQ(small, large.copy(offset, offset, 60, 40)) << "width " << width;
            EXPECT_GT(PixelsOf(small, ColorBlue).size(), 100u);
        }
    }
}

TEST(CanvasLine, FarCoordinatesAreClampedNotWrapped) {
    EXPECT_EQ(ToCanvasCoordinate(1e300), CanvasCoordinateLimit);
    EXPECT_EQ(ToCanvasCoordinate(-1e300), -CanvasCoordinateLimit);
    EXPECT_EQ(ToCanvasCoordinate(3e9), CanvasCoordinateLimit);
    EXPECT_EQ(ToCanvasCoordinate(std::nan("")), 0);
    EXPECT_EQ(ToCanvasCoordinate(3.9), 3);
    EXPECT_EQ(ToCanvasCoordinate(-3.9), -3);

    QImage image = Blank(40, 30);
    Canvas canvas(image);
    canvas.MoveTo(INT_MIN, 7);
    canvas.LineTo(INT_MAX, 7);
    EXPECT_EQ(PixelsOf(image, ColorBlack), Row(7, 0, 39));
    // Towards a far corner: the line leaves along the diagonal it heads for.
    canvas.MoveTo(10, 20);
    canvas.LineTo(INT_MAX, INT_MIN);
    for (int d = 0; d <= 20; ++d)
        EXPECT_EQ(image.pixel(10 + d, 20 - d), ColorBlack) << d;
}

TEST(CanvasEllipse, InscribedInItsBoxOutlinedWithThePenAndFilledWithTheBrush) {
    for (bool reversed : {false, true}) {
        QImage image = Blank(30, 30, Grey);
        Canvas canvas(image);
        canvas.Pen = CanvasPen{2, ColorRed, PenStyle::Solid};
        canvas.BrushColor = ColorWhite;
        if (reversed)
            canvas.Ellipse(18, 18, 10, 10);
        else
            canvas.Ellipse(10, 10, 18, 18);
        int minX = 99, maxX = -1, minY = 99, maxY = -1;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                if (image.pixel(x, y) == Grey) continue;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
                // Symmetric within the box.
                EXPECT_EQ(image.pixel(x, y), image.pixel(27 - x, y));
                EXPECT_EQ(image.pixel(x, y), image.pixel(y, x));
            }
        EXPECT_EQ(std::make_tuple(minX, maxX, minY, maxY), std::make_tuple(10, 17, 10, 17));
        EXPECT_EQ(image.pixel(13, 13), ColorWhite);
        EXPECT_EQ(image.pixel(14, 14), ColorWhite);
        EXPECT_EQ(image.pixel(10, 13), ColorRed);
        EXPECT_EQ(image.pixel(11, 13), ColorRed);
        EXPECT_EQ(image.pixel(10, 10), Grey); // the box's corners stay outside
        EXPECT_EQ(image.pixel(17, 17), Grey);
    }
}

TEST(CanvasRect, FillsUpToButNotIncludingTheFarCorner) {
    QImage image = Blank(10, 10);
    Canvas canvas(image);
    canvas.BrushColor = ColorGreen;
    canvas.FillRect(2, 3, 5, 4);
    canvas.FillRect(8, 8, 7, 9); // inverted: nothing
    canvas.FillRect(-100, 9, 100, 100);
    PixelSet expected = Row(3, 2, 4);
    expected.merge(Row(9, 0, 9));
    EXPECT_EQ(PixelsOf(image, ColorGreen), expected);
}

TEST(CanvasText, FillsItsBoxWithTheBrushAndEndsAtItsRightEdge) {
    QImage image = Blank(120, 40, Grey);
    Canvas canvas(image);
    canvas.BrushColor = ColorWhite;
    const int w = canvas.TextWidth("0,57"), h = canvas.TextHeight("0,57");
    // Arial 10 pt at 96 dpi, or its metric twin: a 13-pixel em, about 15 pixels a line.
    EXPECT_GE(h, 14);
    EXPECT_LE(h, 16);
    EXPECT_GE(w, 20);
    EXPECT_LE(w, 26);
    canvas.TextOut(10, 12, "0,57");
    EXPECT_EQ(canvas.PenPos(), QPoint(10 + w, 12));
    int dark = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            const bool inBox = x >= 10 && x < 10 + w && y >= 12 && y < 12 + h;
            const QRgb p = image.pixel(x, y);
            if (inBox) {
                EXPECT_NE(p, Grey) << x << "," << y;
                if (qGray(p) < 64) ++dark;
            } else {
                EXPECT_EQ(p, Grey) << x << "," << y;
            }
        }
    EXPECT_GT(dark, 15); // the glyphs are there, in the font colour
}

TEST(CanvasText, ArialResolvesToArialOrItsMetricTwin) {
    QFont font;
    font.setFamilies({"Arial", "Liberation Sans"});
    const QString family = QFontInfo(font).family();
    EXPECT_TRUE(family == "Arial" || family == "Liberation Sans") << family.toStdString();
}

} // namespace

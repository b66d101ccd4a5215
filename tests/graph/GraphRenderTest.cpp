// The painted graph at the calculation window's design size, 426 x 258: grid, frame, ticks,
// labels, series styles and pens, and drawing after a deep zoom.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graph/GraphOperations.h"
#include "graph/GraphPainter.h"
#include "graph/OffscreenGraphHost.h"
#include "platform/qt/Canvas.h"

using namespace ferolka;

namespace {

struct RenderFixture : testing::Test {
    std::unique_ptr<GraphStore> store = std::make_unique<GraphStore>();
    GraphContext context{*store};
    OffscreenGraphHost host{426, 258};
    std::int32_t stepCount = 0;

    RenderFixture() {
        context.Hosts[1] = &host;
        context.StepCount = &stepCount;
    }
    const QImage& Picture() { return host.Picture(); }
    bool Black(int x, int y) { return Picture().pixel(x, y) == ColorBlack; }

    // Ranges in which one data unit is one pixel: x -> 35 + x, y -> 223 - y.
    void PixelRanges() {
        store->XMin[1] = 0, store->XMax[1] = 371;
        store->YMin[1] = 0, store->YMax[1] = 203;
    }
    void SetSeries(int s, std::vector<double> xs, std::vector<double> ys, std::int32_t style) {
        for (size_t i = 0; i < xs.size(); ++i)
            store->XPoints[1][s][i] = xs[i], store->YPoints[1][s][i] = ys[i];
        store->SeriesActive[1][s] = 1;
        store->SeriesStyle[1][s] = style;
    }

    // The label's box in the graph holds exactly what TextOut of that text paints there.
    void ExpectLabel(int x, int y, const std::string& text) {
        QImage reference(Picture().size(), QImage::Format_RGB32);
        reference.fill(0xff808080);
        Canvas canvas(reference);
        const QRect box(x, y, canvas.TextWidth(text), canvas.TextHeight(text));
        canvas.TextOut(x, y, text);
        EXPECT_EQ(Picture().copy(box), reference.copy(box)) << "label '" << text << "' at " << x << "," << y;
    }
};

TEST_F(RenderFixture, GridFrameAndTicksAtTheDesignSize) {
    ResetGraph(context, 1);
    ASSERT_EQ(Picture().size(), QSize(426, 258));

    // Row 210 lies between two horizontal grid lines: it crosses only the vertical lines and
    // the frame's sides.
    std::vector<int> crossings, expected = {35, 85, 135, 185, 235, 285, 335, 385, 406};
    for (int x = 31; x < 426; ++x)
        if (Black(x, 210)) crossings.push_back(x);
    EXPECT_EQ(crossings, expected);

    // Column 60 crosses only the horizontal lines and the frame's top and bottom.
    crossings.clear(), expected = {20, 23, 48, 73, 98, 123, 148, 173, 198, 223};
    for (int y = 0; y < 229; ++y)
        if (Black(60, y)) crossings.push_back(y);
    EXPECT_EQ(crossings, expected);

    // Grid lines are dotted, three on and three off, from the bottom edge up and from the left
    // edge across.
    for (int y = 199; y < 219; ++y)
        EXPECT_EQ(Black(85, y), (223 - y) % 6 < 3) << y;
    for (int x = 41; x < 85; ++x)
        EXPECT_EQ(Black(x, 198), (x - 35) % 6 < 3) << x;

    // The frame from (35, 20) to (406, 223), nothing beyond its corners.
    for (int x = 35; x <= 406; ++x)
        EXPECT_TRUE(Black(x, 20) && Black(x, 223)) << x;
    for (int y = 20; y <= 223; ++y)
        EXPECT_TRUE(Black(35, y) && Black(406, y)) << y;
    for (auto [x, y] : {std::pair{34, 20}, {35, 19}, {406, 19}, {407, 20}, {407, 223}, {406, 224}})
        EXPECT_EQ(Picture().pixel(x, y), ColorWhite) << x << "," << y;

    // Ticks reach 5 pixels either side of the edges: X ticks rows 219 to 228, Y ticks columns 31 to 40.
    for (int k = 0; k <= 350; k += 50) {
        for (int y = 219; y <= 228; ++y)
            EXPECT_TRUE(Black(35 + k, y)) << k << "," << y;
        if (k > 0) {
            EXPECT_FALSE(Black(35 + k, 218)) << k;
        }
    }
    for (int k = 25; k <= 200; k += 25) {
        for (int x = 31; x <= 40; ++x)
            EXPECT_TRUE(Black(x, 223 - k)) << k << "," << x;
    }
}

TEST_F(RenderFixture, LabelsAfterAResetInBothNotations) {
    const struct {
        char separator;
        std::vector<std::string> x, y;
    } notations[] = {
        {',',
         {"0", "0,14", "0,28", "0,42", "0,57", "0,71", "0,85", "0,99"},
         {"0", "0,13", "0,26", "0,39", "0,52", "0,65", "0,78", "0,91", "1,03"}},
        {'.',
         {"0", "0.14", "0.28", "0.42", "0.57", "0.71", "0.85", "0.99"},
         {"0", "0.13", "0.26", "0.39", "0.52", "0.65", "0.78", "0.91", "1.03"}},
    };
    for (const auto& notation : notations) {
        context.DecimalSeparator = notation.separator;
        ResetGraph(context, 1);
        const PlotFrame frame = CurrentFrame(context, 1);
        std::vector<std::string> xLabels, yLabels;
        for (int k = 0; k <= 371; k += 50)
            xLabels.push_back(XTickLabel(frame, k, 2, notation.separator));
        for (int k = 0; k <= 203; k += 25)
            yLabels.push_back(YTickLabel(frame, k, 2, notation.separator));
        EXPECT_EQ(xLabels, notation.x);
        EXPECT_EQ(yLabels, notation.y);
        // Each label stands on its own white box: X labels from x = 30 + k on row 229,
        // Y labels from x = 5 on the rows of their grid lines.
        for (int i = 0; i < 8; ++i)
            ExpectLabel(30 + 50 * i, 229, notation.x[i]);
        for (int i = 0; i < 9; ++i)
            ExpectLabel(5, 223 - 25 * i, notation.y[i]);
    }
}

TEST_F(RenderFixture, AWideYLabelHidesThePieceOfTheFrameBehindIt) {
    context.DecimalSeparator = ',';
    store->XMin[1] = 0, store->XMax[1] = 1;
    store->YMin[1] = 123456, store->YMax[1] = 123457;
    store->XDecimals[1] = 1, store->YDecimals[1] = 2;
    RedrawGraph(context, 1);
    const PlotFrame frame = CurrentFrame(context, 1);
    const std::string label = YTickLabel(frame, 100, 2, ',');
    EXPECT_EQ(label, "123456,49");
    QImage probe(1, 1, QImage::Format_RGB32);
    ASSERT_GT(5 + Canvas(probe).TextWidth(label), 36);
    ExpectLabel(5, 123, label);
    int frameHidden = 0;
    for (int y = 123; y < 123 + 15; ++y)
        frameHidden += !Black(35, y);
    EXPECT_GT(frameHidden, 5);
}

TEST_F(RenderFixture, CirclesSitInTheirBoxesWithoutConnectingLines) {
    PixelRanges();
    SetSeries(0, {110, 210}, {90, 40}, StyleCircles);
    RedrawGraph(context, 1);
    // Point 0 at (145, 133): box 141..148 x 129..136; point 1 at (245, 183).
    auto bounds = [&](QRect area) {
        QRect found;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (Picture().pixel(x, y) == ColorRed) found |= QRect(x, y, 1, 1);
        return found;
    };
    EXPECT_EQ(bounds(QRect(0, 0, 426, 258)), QRect(141, 129, 100 + 8, 50 + 8));
    EXPECT_EQ(bounds(QRect(130, 120, 30, 30)), QRect(141, 129, 8, 8));
    EXPECT_EQ(bounds(QRect(230, 170, 30, 30)), QRect(241, 179, 8, 8));
    // The white inside: a 4 x 4 square without its corners.
    for (int y = 131; y <= 134; ++y)
        for (int x = 143; x <= 146; ++x)
            EXPECT_EQ(Picture().pixel(x, y),
                      (x == 143 || x == 146) && (y == 131 || y == 134) ? ColorRed : ColorWhite)
                << x << "," << y;
    EXPECT_EQ(bounds(QRect(150, 137, 90, 41)), QRect()); // nothing between the two

    // Line and circles: the segment starts at the centre of the previous circle, over it.
    SetSeries(0, {110, 210}, {90, 90}, StyleLineCircles);
    RedrawGraph(context, 1);
    EXPECT_EQ(Picture().pixel(146, 132), ColorRed);
    EXPECT_EQ(Picture().pixel(200, 133), ColorRed);
    EXPECT_EQ(bounds(QRect(130, 120, 140, 30)), QRect(141, 129, 108, 8));
}

TEST_F(RenderFixture, EachSlotItsPenAndSlotsFourToNineInheritTheLastOne) {
    PixelRanges();
    const struct {
        std::vector<int> active;
        int probeSlot;
        QRgb color;
        int width;
    } rows[] = {
        {{0}, 0, ColorRed, 2},      {{1}, 1, ColorBlue, 2},        {{2}, 2, ColorBlack, 2},
        {{3}, 3, ColorGreen, 2},    {{5}, 5, ColorBlack, 1},       {{0, 5}, 5, ColorRed, 2},
        {{3, 9}, 9, ColorGreen, 2}, {{1, 2, 4}, 4, ColorBlack, 2}, {{7, 8}, 8, ColorBlack, 1},
    };
    for (const auto& row : rows) {
        for (int s = 0; s < MaxSeries; ++s)
            store->SeriesActive[1][s] = 0;
        for (int s : row.active)
            SetSeries(s, {0, 290}, {31.0 + 5 * s, 31.0 + 5 * s}, StyleLine);
        RedrawGraph(context, 1);
        const int y = 223 - (31 + 5 * row.probeSlot);
        EXPECT_EQ(Picture().pixel(200, y), row.color) << "slot " << row.probeSlot;
        EXPECT_EQ(Picture().pixel(200, y - 1) == row.color, row.width == 2) << "slot " << row.probeSlot;
        EXPECT_EQ(Picture().pixel(200, y + 1), ColorWhite) << "slot " << row.probeSlot;
        EXPECT_EQ(Picture().pixel(325, y), ColorWhite) << "the end pixel is left out";
        EXPECT_EQ(Picture().pixel(324, y), row.color);
    }
}

TEST_F(RenderFixture, StandingStartDrawsAVerticalStrokeAtTheFirstX) {
    // Pellet travel against pressure: the travel stands at 0 until the pellet moves.
    stepCount = 6;
    const std::vector<double> travel = {0, 0, 0, 0, 1, 2, 3}, pressure = {1, 2, 3, 4, 3, 2, 1};
    EXPECT_TRUE(AddSeries(context, travel, pressure, 0, 6, 1, 1, 0, StyleLine));
    const PlotFrame frame = CurrentFrame(context, 1);
    const int top = ToCanvasCoordinate(DataToPixelY(frame, 4)),
              bottom = ToCanvasCoordinate(DataToPixelY(frame, 1));
    for (int y = top + 1; y < bottom; ++y)
        EXPECT_EQ(Picture().pixel(34, y), ColorRed) << y;
    EXPECT_EQ(Picture().pixel(34, bottom + 2), ColorWhite);
}

TEST_F(RenderFixture, AfterADeepZoomTheSeriesRunsOverTheMarginsTowardsItsFarPoints) {
    SetSeries(0, {0, 1, 2}, {0, 1, 0}, StyleLine);
    stepCount = 2;
    // A view 1e-9 wide from (0.5, 0.5) on the rising segment, one pixel as high as wide; the
    // points lie some 1e11 pixels off.
    store->XMin[1] = 0.5, store->XMax[1] = 0.5 + 1e-9;
    store->YMin[1] = 0.5, store->YMax[1] = 0.5 + 1e-9 * 203 / 371;
    RedrawGraph(context, 1);
    // The segment keeps its 45-degree slope through the bottom-left corner of the plot area,
    // (0.5, 0.5), and runs on across the margins.
    for (int d = -30; d <= 30; d += 5)
        EXPECT_EQ(Picture().pixel(35 + d, 223 - d), ColorRed) << d;
    EXPECT_EQ(Picture().pixel(2, 256), ColorRed);
    EXPECT_EQ(Picture().pixel(100, 100), ColorWhite);
}

TEST_F(RenderFixture, AGraphWithoutAPictureGetsOneAtItsHostsSize) {
    host.SetSize(300, 200);
    ResetGraph(context, 1);
    EXPECT_EQ(Picture().size(), QSize(300, 200));
    EXPECT_TRUE(Black(280, 20) && Black(35, 165));
    // Without a host nothing is drawn, but scaling still works.
    context.Hosts[2] = nullptr;
    ResetGraph(context, 2);
    EXPECT_EQ(store->XMax[2], 1.05);
}

} // namespace

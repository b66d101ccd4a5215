// Mouse interaction on a real host image driven through Qt's mouse events: the cursor readout,
// the zoom band and its threshold, zooming in either direction, the double-click, and resizing.

#include <memory>
#include <string>
#include <vector>

#include <QTest>
#include <gtest/gtest.h>

#include "graph/GraphImage.h"
#include "graph/GraphInteraction.h"
#include "graph/GraphOperations.h"
#include "graph/GraphPainter.h"
#include "graph/OffscreenGraphHost.h"
#include "platform/qt/Canvas.h"

using namespace ferolka;

namespace {

struct InteractionFixture : testing::Test {
    std::unique_ptr<GraphStore> store = std::make_unique<GraphStore>();
    GraphContext context{*store};
    GraphImage image;
    std::int32_t stepCount = 0;
    CursorReadout readout;
    std::vector<bool> bandRefusedDuringDrag;

    InteractionFixture() {
        context.Hosts[1] = &image;
        context.StepCount = &stepCount;
        context.DecimalSeparator = ',';
        // Wired as the calculation window wires its graph.
        QObject::connect(&image, &GraphImage::MouseDown,
                         [this](int x, int y) { readout = StartDrag(context, x, y, 1); });
        QObject::connect(&image, &GraphImage::MouseMove, [this](int x, int y) {
            TrackZoomBand(context, x, y, 1);
            if (image.ZoomBandVisible()) bandRefusedDuringDrag.push_back(image.ZoomBandRefused());
        });
        QObject::connect(&image, &GraphImage::MouseUp,
                         [this](int x, int y) { FinishZoom(context, x, y, 1); });
        QObject::connect(&image, &GraphImage::DoubleClicked, [this] { ReturnToAutoScale(context, 1); });
        image.resize(426, 258);
        image.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&image));
        ResizeGraph(context, 1);
        ResetGraph(context, 1);
    }

    void Drag(QPoint from, QPoint to) {
        bandRefusedDuringDrag.clear();
        QTest::mousePress(&image, Qt::LeftButton, {}, from);
        const QPoint middle = (from + to) / 2;
        QTest::mouseMove(&image, middle);
        QTest::mouseMove(&image, to);
        QTest::mouseRelease(&image, Qt::LeftButton, {}, to);
    }

    struct Ranges {
        double xMin, xMax, yMin, yMax;
        bool operator==(const Ranges&) const = default;
    };
    Ranges Current() const { return {store->XMin[1], store->XMax[1], store->YMin[1], store->YMax[1]}; }
};

TEST_F(InteractionFixture, PressGivesTheReadoutWithTwoMoreDecimalsInEitherNotation) {
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(235, 123));
    EXPECT_EQ(readout.X, "0,566");
    EXPECT_EQ(readout.Y, "0,5172");
    EXPECT_EQ(store->Dragging, 0);

    context.DecimalSeparator = '.';
    QTest::mouseClick(&image, Qt::RightButton, {}, QPoint(235, 123)); // any button
    EXPECT_EQ(readout.X, "0.566");
    EXPECT_EQ(readout.Y, "0.5172");
    // In the margins the readout goes beyond the axis ranges.
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(5, 250));
    EXPECT_EQ(readout.X, "-0.0849");
    EXPECT_EQ(readout.Y, "-0.1397");

    // While pressed, the drag is on and starts at the unrounded press point.
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(235, 123));
    EXPECT_EQ(store->Dragging, 1);
    EXPECT_DOUBLE_EQ(store->ZoomStartX, 200 / (371 / 1.05));
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(235, 123));
    EXPECT_EQ(store->Dragging, 0);
}

TEST_F(InteractionFixture, ZoomNeedsATenthOfEachRangeInEitherDirection) {
    // At 426 x 258 a tenth of the ranges is 37.1 pixels across and 20.3 up or down.
    const Ranges reset = Current();
    const PlotFrame frame = CurrentFrame(context, 1);
    const Ranges zoomed = {PixelToDataX(frame, 100), PixelToDataX(frame, 138), PixelToDataY(frame, 121),
                           PixelToDataY(frame, 100)};
    const struct {
        QPoint from, to;
        bool accepted;
    } drags[] = {
        {{100, 100}, {137, 140}, false}, {{137, 140}, {100, 100}, false}, {{100, 100}, {138, 120}, false},
        {{100, 100}, {138, 121}, true},  {{138, 121}, {100, 100}, true},  {{100, 121}, {138, 100}, true},
        {{138, 100}, {100, 121}, true},  {{100, 100}, {100, 100}, false},
    };
    for (const auto& drag : drags) {
        ResetGraph(context, 1);
        Drag(drag.from, drag.to);
        const std::string name = std::to_string(drag.from.x()) + "," + std::to_string(drag.from.y()) +
                                 " to " + std::to_string(drag.to.x()) + "," + std::to_string(drag.to.y());
        if (drag.accepted) {
            EXPECT_EQ(Current(), zoomed) << name;
            EXPECT_EQ(store->XDecimals[1], 2) << name; // spans about 0.108
            EXPECT_EQ(store->YDecimals[1], 2) << name;
        } else {
            EXPECT_EQ(Current(), reset) << name;
        }
        ASSERT_FALSE(bandRefusedDuringDrag.empty()) << name;
        EXPECT_EQ(bandRefusedDuringDrag.back(), !drag.accepted) << name;
        EXPECT_FALSE(image.ZoomBandVisible()) << name;
        EXPECT_EQ(store->Dragging, 0) << name;
    }
}

TEST_F(InteractionFixture, TheBandIsDashedOverThePictureInItsTwoColours) {
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(100, 60));
    QTest::mouseMove(&image, QPoint(120, 70));
    ASSERT_TRUE(image.ZoomBandVisible());
    EXPECT_EQ(image.ZoomBandStart(), QPoint(100, 60));
    EXPECT_EQ(image.ZoomBandEnd(), QPoint(120, 70));
    QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(105, 60), ColorRed);
    EXPECT_EQ(shown.pixel(120, 65), ColorRed);

    QTest::mouseMove(&image, QPoint(300, 200));
    shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int black = 0, gaps = 0;
    for (int x = 101; x < 300; ++x)
        (shown.pixel(x, 60) == ColorBlack ? black : gaps)++;
    EXPECT_GT(black, 120);
    EXPECT_GT(gaps, 30);
    // The picture itself is untouched by the band.
    EXPECT_EQ(image.Picture().pixel(150, 60), ColorWhite);

    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(300, 200));
    shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, image.Picture().convertToFormat(QImage::Format_RGB32));
}

TEST_F(InteractionFixture, MovesWithoutADragShowNothing) {
    TrackZoomBand(context, 200, 200, 1);
    EXPECT_FALSE(image.ZoomBandVisible());
    // A release whose press was not on the graph never zooms, whatever start is left over.
    store->ZoomStartX = 0.9, store->ZoomStartY = 0.9;
    FinishZoom(context, 40, 220, 1);
    EXPECT_EQ(store->XMax[1], 1.05);
}

TEST_F(InteractionFixture, DoubleClickReturnsToTheAutomaticScale) {
    stepCount = 4;
    const std::vector<double> time = {0, 1, 2, 3, 4}, speed = {0, 50, 90, 120, 140};
    EXPECT_TRUE(AddSeries(context, time, speed, 0, 4, 1, 1, 0, StyleLine));
    const Ranges automatic = Current();
    EXPECT_EQ(automatic, (Ranges{0, 4.2, 0, 147}));

    Drag({100, 50}, {250, 150});
    ASSERT_NE(Current(), automatic);
    Drag({60, 60}, {200, 200}); // a zoom inside the zoom
    const Ranges twice = Current();
    ASSERT_LT(twice.xMax - twice.xMin, 0.5 * (automatic.xMax - automatic.xMin) * 0.5);

    // Through the window, so the events come as the platform delivers them: press, release,
    // double-click, release.
    QTest::mouseDClick(image.windowHandle(), Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_EQ(Current(), automatic);
    EXPECT_EQ(store->XDecimals[1], 1);
    EXPECT_EQ(store->YDecimals[1], 0);
    EXPECT_EQ(store->Dragging, 0);
    EXPECT_FALSE(image.ZoomBandVisible());
}

TEST(ResizeGraph, SizesThePictureOnlyFromEightyThreePixelsOn) {
    auto store = std::make_unique<GraphStore>();
    GraphContext context(*store);
    OffscreenGraphHost host(426, 258);
    context.Hosts[1] = &host;
    ResetGraph(context, 1);
    const QImage before = host.Picture().copy();

    for (QSize small : {QSize(82, 300), QSize(300, 82), QSize(82, 82)}) {
        host.SetSize(small.width(), small.height());
        ResizeGraph(context, 1);
        EXPECT_EQ(host.Picture(), before) << small.width() << " x " << small.height();
    }
    host.SetSize(83, 83);
    ResizeGraph(context, 1);
    ASSERT_EQ(host.Picture().size(), QSize(83, 83));
    // Redrawn at the new size: the frame from (35, 20) to (63, 48).
    EXPECT_EQ(host.Picture().pixel(63, 20), ColorBlack);
    EXPECT_EQ(host.Picture().pixel(35, 48), ColorBlack);
    EXPECT_EQ(host.Picture().pixel(70, 30), ColorWhite);
}

} // namespace

// The graph drawn as vectors for printing against the window's own bitmap of the same graph: the
// series lie where the window draws them, with its ranges and after its zoom, and nowhere else.

#include <cmath>
#include <memory>

#include <QPainter>

#include <gtest/gtest.h>

#include "graph/GraphInteraction.h"
#include "graph/GraphOperations.h"
#include "graph/GraphPainter.h"
#include "graph/GraphVectors.h"
#include "graph/OffscreenGraphHost.h"

using namespace ferolka;

namespace {

bool Coloured(QRgb pixel, QRgb colour) {
    const auto near = [](int a, int b) { return std::abs(a - b) < 110; };
    return near(qRed(pixel), qRed(colour)) && near(qGreen(pixel), qGreen(colour)) &&
           near(qBlue(pixel), qBlue(colour)) && pixel != 0xffffffff;
}

int CountColoured(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += Coloured(image.pixel(x, y), colour);
    return count;
}

// The share of pixels of colour in a that have a pixel of that colour in b within reach (all of
// them when a has none).
double Covered(const QImage& a, const QImage& b, QRgb colour, int reach) {
    int total = 0, covered = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!Coloured(a.pixel(x, y), colour)) continue;
            ++total;
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy)
                for (int dx = -reach; dx <= reach && !found; ++dx) {
                    const int u = x + dx, v = y + dy;
                    found = u >= 0 && v >= 0 && u < b.width() && v < b.height() &&
                            Coloured(b.pixel(u, v), colour);
                }
            covered += found;
        }
    return total == 0 ? 1 : double(covered) / total;
}

struct VectorFixture : testing::Test {
    std::unique_ptr<GraphStore> store = std::make_unique<GraphStore>();
    GraphContext context{*store};
    OffscreenGraphHost host{426, 258};
    std::int32_t stepCount = 199;

    VectorFixture() {
        context.Hosts[1] = &host;
        context.StepCount = &stepCount;
        ResetGraph(context, 1);
        // A rising curve in red (slot 0) and a falling one in blue (slot 1), as a shot's history
        // and a kept shot.
        for (int i = 0; i < 200; ++i) {
            const double t = i / 199.0;
            store->XPoints[1][0][i] = store->XPoints[1][1][i] = 10 * t;
            store->YPoints[1][0][i] = 190 * t * t;
            store->YPoints[1][1][i] = 150 * (1 - t);
        }
        for (int s : {0, 1}) {
            store->SeriesActive[1][s] = 1;
            store->SeriesStyle[1][s] = StyleLine;
        }
        store->XMin[1] = 0, store->XMax[1] = 10.5;
        store->YMin[1] = 0, store->YMax[1] = 199.5;
    }

    QImage Vectors() {
        QImage image(426, 258, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintGraphVectors(painter, QRectF(0, 0, 426, 258), context, 1);
        return image;
    }
};

TEST_F(VectorFixture, SeriesLieWhereTheWindowDrawsThem) {
    const struct {
        const char* Name;
        int FromX, FromY, ToX, ToY; // a zoom band, none when equal
    } cases[] = {
        {"whole graph", 0, 0, 0, 0},
        {"zoomed into the middle", 120, 60, 330, 200},
        {"zoomed into the lower left", 36, 150, 160, 222},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.FromX != c.ToX) {
            StartDrag(context, c.FromX, c.FromY, 1);
            FinishZoom(context, c.ToX, c.ToY, 1);
        }
        RedrawGraph(context, 1);
        const QImage window = host.Picture().convertToFormat(QImage::Format_RGB32);
        const QImage vectors = Vectors();
        EXPECT_GT(CountColoured(window, qRgb(255, 0, 0)), 50) << "the red curve shows in every case";
        for (QRgb colour : {qRgb(255, 0, 0), qRgb(0, 0, 255)}) {
            EXPECT_GT(Covered(window, vectors, colour, 2), 0.99) << std::hex << colour;
            EXPECT_GT(Covered(vectors, window, colour, 2), 0.99) << std::hex << colour;
        }
        ReturnToAutoScale(context, 1);
        store->XMin[1] = 0, store->XMax[1] = 10.5;
        store->YMin[1] = 0, store->YMax[1] = 199.5;
    }
}

TEST_F(VectorFixture, ScaledIntoTheTargetAndClippedToIt) {
    QImage page(1000, 800, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        StartDrag(context, 120, 60, 1);
        FinishZoom(context, 330, 200, 1); // the series run beyond the graph's edges
        PaintGraphVectors(painter, QRectF(100, 200, 852, 516), context, 1);
    }
    int inside = 0, outside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (Coloured(page.pixel(x, y), qRgb(255, 0, 0)))
                ++(QRect(100, 200, 852, 516).contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
}

} // namespace

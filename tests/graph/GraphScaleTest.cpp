// The store, its series walk, the rounding of shown numbers, the automatic scale and the copying
// of series: everything of the graph module that needs no drawing surface (no host is bound).

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graph/GraphOperations.h"
#include "graph/GraphScale.h"
#include "graph/ShotPlot.h"
#include "platform/NumberText.h"

using namespace ferolka;

namespace {

// Checks the graph module's numbers alone: a store is filled with points, a graph operation runs
// on it, and the ranges, decimals and slots left in the store are compared with worked values. The
// rounding, decimals and pixel mapping tests call plain functions and need no store. The rest
// share this fixture, whose context refers to its store and points at its step count, so the store
// must be declared before the context, and a test may change the count at any time before a call.
// Filling a slot through the helper marks it active but does not rescale, so a test sees ranges
// move only through the operation it calls.
struct GraphFixture : testing::Test {
    std::unique_ptr<GraphStore> store = std::make_unique<GraphStore>();
    GraphContext context{*store};
    std::int32_t stepCount = 0;

    GraphFixture() { context.StepCount = &stepCount; }

    void SetSeries(int g, int s, const std::vector<double>& xs, const std::vector<double>& ys) {
        // Only the given entries are written, so points from a longer earlier series would stay
        // behind them. ys needs at least as many entries as xs.
        for (size_t i = 0; i < xs.size(); ++i) {
            store->XPoints[g][s][i] = xs[i];
            store->YPoints[g][s][i] = ys[i];
        }
        store->SeriesActive[g][s] = 1;
    }
};

// 2.5 giving 3 tells this rounding from round-half-to-even, which would give 2. Negative halves go
// outwards too, and -1e-13 must show as "0", without a minus sign.
TEST(RoundToDecimals, RoundsHalvesAwayFromZeroAndFlushesTinyValues) {
    const struct {
        double x;
        int n;
        const char* shown; // through FloatToStr with a point
    } rows[] = {
        {3.14159, 2, "3.14"},
        {-2.71828, 3, "-2.718"},
        {2.5, 0, "3"},
        {7.5, 0, "8"},
        {-7.5, 0, "-8"},
        {1e-13, 0, "0"},
        {-1e-13, 5, "0"},
        {0.566037735849, 4, "0.566"},
        {0.125, 2, "0.13"},
        {0.124999, 2, "0.12"},
        {1234.5678, 1, "1234.6"},
        {0, 3, "0"},
        {0.00004, 5, "4E-5"},
        {99.996, 2, "100"},
        {-0.005, 2, "-0.01"},
        {1e-20, 5, "0"},
    };
    for (const auto& row : rows) {
        const double rounded = RoundToDecimals(row.x, row.n);
        EXPECT_EQ(FloatToStr(rounded, '.'), row.shown) << row.x << " to " << row.n;
        // std::round also takes halves away from zero, so it serves as an independent reference
        // for the value itself, apart from its text.
        EXPECT_NEAR(rounded, std::round(row.x * std::pow(10, row.n)) / std::pow(10, row.n), 1e-12) << row.x;
    }
}

// The lower bound of each decade belongs to the coarser side: a span of 10 needs no decimals while
// 9.99 needs one. Below 0.001 the count stays at 5, which also covers a span of zero.
TEST(DecimalsForSpan, StepsDownByDecades) {
    const std::pair<double, int> rows[] = {
        {1e6, 0},    {10, 0},   {9.99, 1},  {1, 1},        {0.999, 2}, {0.1, 2},
        {0.0999, 3}, {0.01, 3}, {0.001, 4}, {0.000999, 5}, {1e-30, 5}, {0, 5},
    };
    for (auto [span, decimals] : rows)
        EXPECT_EQ(DecimalsForSpan(span), decimals) << span;
}

TEST(Mappings, PlotAreaEdgesAndInverse) {
    // At 426 x 258 the plot area runs from 35 to 406 across and from 223 up to 20, so one X unit
    // is 371 / 10 = 37.1 pixels. Y pixels fall as the data rises.
    const PlotFrame frame{426, 258, -2, 8, 100, 300};
    EXPECT_DOUBLE_EQ(DataToPixelX(frame, -2), 35);
    EXPECT_DOUBLE_EQ(DataToPixelX(frame, 8), 406);
    EXPECT_DOUBLE_EQ(DataToPixelY(frame, 100), 223);
    EXPECT_DOUBLE_EQ(DataToPixelY(frame, 300), 20);
    // Pixels 0 and 425 lie in the margins, where the mapping must go on linearly instead of
    // stopping at the edges.
    for (int px : {0, 35, 123, 406, 425})
        EXPECT_NEAR(DataToPixelX(frame, PixelToDataX(frame, px)), px, 1e-9);
    for (int py : {0, 20, 77, 223, 257})
        EXPECT_NEAR(DataToPixelY(frame, PixelToDataY(frame, py)), py, 1e-9);
}

TEST_F(GraphFixture, SeriesWalkGoesOnWhileXRisesOrBelowTheStepCount) {
    // The pellet stands still for the first points; then travel rises until the muzzle.
    SetSeries(1, 0, {0, 0, 0, 0, 1, 2, 3}, {5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(SeriesLength(*store, 1, 0, 6), 7);
    // The count carries the walk to index 3, and from there 1 > 0 lets the rise take over up to
    // index 6, which makes 7 points. With a count of 2 the walk halts at index 2, because the next
    // X is still 0.
    EXPECT_EQ(SeriesLength(*store, 1, 0, 3), 7); // the rise carries it past the standing start
    EXPECT_EQ(SeriesLength(*store, 1, 0, 2), 3); // stopped at the standing start
    EXPECT_EQ(SeriesLength(*store, 1, 0, 0), 1);
    EXPECT_EQ(SeriesLength(*store, 1, 0, -1), 1);
    EXPECT_EQ(SeriesLength(*store, 1, 0, 9), 10); // the zeros behind the series still count

    // A series that rises through the whole block ends at its last slot.
    for (int i = 0; i < SeriesCapacity; ++i)
        store->XPoints[2][3][i] = i + 1;
    // The block's end bounds the walk whichever condition drives it, the rise of X or a step count
    // beyond the capacity.
    EXPECT_EQ(SeriesLength(*store, 2, 3, 0), SeriesCapacity);
    EXPECT_EQ(SeriesLength(*store, 2, 3, 20000), SeriesCapacity);
}

TEST_F(GraphFixture, AutoScaleCases) {
    const struct {
        const char* name;
        std::vector<double> ys;
        double yMin, yMax;
        int yDecimals;
    } rows[] = {
        {"flat at 5", {5, 5, 5}, 4.75, 5.25, 2},         {"all zero", {0, 0, 0}, 0, 1.05e-20, 5},
        {"all negative", {-1, -5, -3}, -5, 1.05e-20, 1}, {"across zero", {-2, 3, 0}, -2, 3.15, 1},
        {"positive", {200, 1000, 400}, 200, 1050, 0},
    };
    for (const auto& row : rows) {
        SetSeries(4, 2, {1, 2, 3}, row.ys);
        // A step count of 0 is enough here, since X rises through all three points and falls back
        // to an empty slot after them.
        AutoScale(*store, 4, 0);
        EXPECT_DOUBLE_EQ(store->XMin[4], 1) << row.name;
        EXPECT_DOUBLE_EQ(store->XMax[4], 3.15) << row.name;
        EXPECT_EQ(store->XDecimals[4], 1) << row.name;
        EXPECT_DOUBLE_EQ(store->YMin[4], row.yMin) << row.name;
        EXPECT_DOUBLE_EQ(store->YMax[4], row.yMax) << row.name;
        EXPECT_EQ(store->YDecimals[4], row.yDecimals) << row.name;
    }
}

TEST_F(GraphFixture, AutoScaleWithoutActiveSeriesAndOverSeveralSeries) {
    SetSeries(3, 0, {1, 2}, {10, 20});
    store->SeriesActive[3][0] = 2; // only 1 counts as active
    AutoScale(*store, 3, 0);
    EXPECT_EQ(store->XMin[3], 0);
    EXPECT_DOUBLE_EQ(store->XMax[3], 1.05);
    EXPECT_EQ(store->YMin[3], 0);
    EXPECT_DOUBLE_EQ(store->YMax[3], 1.05);
    EXPECT_EQ(store->XDecimals[3], 1);
    EXPECT_EQ(store->YDecimals[3], 1);

    store->SeriesActive[3][0] = 1;
    SetSeries(3, 9, {0.5, 0.6, 0.7}, {-4, 30, 12});
    AutoScale(*store, 3, 0);
    EXPECT_EQ(store->XMin[3], 0.5);
    // Both series feed one range: the largest X is 2 from slot 0, giving 2.1, and the smallest is
    // 0.5 from slot 9. The Y span of 35.5 needs no decimals.
    EXPECT_DOUBLE_EQ(store->XMax[3], 2.1);
    EXPECT_EQ(store->YMin[3], -4);
    EXPECT_DOUBLE_EQ(store->YMax[3], 31.5);
    EXPECT_EQ(store->XDecimals[3], 1);
    EXPECT_EQ(store->YDecimals[3], 0);
    // Other graphs are untouched.
    EXPECT_EQ(store->XMax[2], 0);
}

TEST_F(GraphFixture, AutoScaleVisitsOnlyTheWalkedPoints) {
    // Behind the walk's end lies a point that must not widen the range.
    SetSeries(1, 0, {0, 0, 1, 2, 1.5}, {3, 4, 5, 6, 100});
    // The count of 1 carries the walk over the repeated 0. It then follows the rise to X = 2 and
    // stops before 1.5, so the Y of 100 is left out and the top becomes 6.3.
    stepCount = 1;
    AutoScale(*store, 1, stepCount);
    EXPECT_DOUBLE_EQ(store->YMax[1], 6 * 1.05);
    EXPECT_DOUBLE_EQ(store->XMax[1], 2 * 1.05);
}

TEST_F(GraphFixture, AddSeriesCopiesEveryStepthEntryAndZeroesTheRest) {
    std::vector<double> xs(20), ys(20);
    for (int i = 0; i < 20; ++i)
        xs[i] = i + 1, ys[i] = 100 + i;
    // The marker -7 distinguishes slots that were zeroed from slots that were left alone.
    for (int i = 0; i < SeriesCapacity; ++i)
        store->XPoints[1][2][i] = store->YPoints[1][2][i] = -7;

    // Entries 0 to 9 in steps of 2 give 9 div 2 + 1 = 5 points, from indexes 0, 2, 4, 6 and 8.
    EXPECT_TRUE(AddSeries(context, xs, ys, 0, 9, 2, 1, 2, StyleCircles));
    const double copied[] = {1, 3, 5, 7, 9};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(store->XPoints[1][2][j], copied[j]);
        EXPECT_EQ(store->YPoints[1][2][j], copied[j] + 99);
    }
    for (int j = 5; j <= 10000; ++j) {
        ASSERT_EQ(store->XPoints[1][2][j], 0) << j;
        ASSERT_EQ(store->YPoints[1][2][j], 0) << j;
    }
    // The last nine slots of a block are never cleared.
    for (int j = 10001; j < SeriesCapacity; ++j)
        EXPECT_EQ(store->XPoints[1][2][j], -7);
    EXPECT_EQ(store->SeriesActive[1][2], 1);
    EXPECT_EQ(store->SeriesStyle[1][2], StyleCircles);
    EXPECT_DOUBLE_EQ(store->XMax[1], 9 * 1.05); // rescaled
    EXPECT_EQ(store->YMin[1], 100);

    // 5 div 2 + 1 = 3 points come from indexes 3, 5 and 7. Slot 3 held 7 after the first call, so
    // its 0 shows that a shorter series leaves nothing of the longer one behind.
    EXPECT_TRUE(AddSeries(context, xs, ys, 3, 8, 2, 1, 2, StyleLine));
    EXPECT_EQ(store->XPoints[1][2][0], 4);
    EXPECT_EQ(store->XPoints[1][2][1], 6);
    EXPECT_EQ(store->XPoints[1][2][2], 8);
    EXPECT_EQ(store->XPoints[1][2][3], 0);
}

TEST_F(GraphFixture, AddSeriesWithLastBeforeFirstLeavesOnePointAtTheOrigin) {
    // A pellet that leaves the barrel in the first step has StepCount -1: nothing to copy.
    std::vector<double> xs(5, 3.0), ys(5, 4.0);
    // The 9 must give way to 0, which shows that the slot is cleared even when no entry is copied.
    store->XPoints[1][0][0] = store->YPoints[1][0][0] = 9;
    stepCount = -1;
    EXPECT_TRUE(AddSeries(context, xs, ys, 0, -1, 1, 1, 0, StyleLine));
    EXPECT_EQ(store->SeriesActive[1][0], 1);
    EXPECT_EQ(SeriesLength(*store, 1, 0, stepCount), 1);
    EXPECT_EQ(store->XPoints[1][0][0], 0);
    EXPECT_EQ(store->YPoints[1][0][0], 0);
    EXPECT_EQ(store->YMax[1], 1.05e-20);
    EXPECT_EQ(store->YDecimals[1], 5);
}

TEST_F(GraphFixture, AddSeriesAcceptsAFullBlockAndRefusesOneMorePoint) {
    // The highest index read below is 2 + 10009 * 2 = 20020, the last entry of these vectors.
    std::vector<double> xs(2 * SeriesCapacity + 1), ys(xs.size());
    for (size_t i = 0; i < xs.size(); ++i)
        xs[i] = double(i), ys[i] = 2.0 * i;

    // (last - first) div step = 10009: exactly the block.
    EXPECT_TRUE(AddSeries(context, xs, ys, 2, 2 + 10009 * 2, 2, 1, 0, StyleLine));
    EXPECT_EQ(store->XPoints[1][0][0], 2);
    EXPECT_EQ(store->XPoints[1][0][SeriesCapacity - 1], 2 + 10009 * 2);
    EXPECT_EQ(store->YPoints[1][0][SeriesCapacity - 1], 2 * (2 + 10009 * 2));
    const double xMax = store->XMax[1];

    // 10010: one point too many. The slot is zeroed and nothing else changes.
    EXPECT_FALSE(AddSeries(context, xs, ys, 0, 10010, 1, 1, 0, StyleCircles));
    for (int j = 0; j <= 10000; ++j)
        ASSERT_EQ(store->XPoints[1][0][j], 0) << j;
    // Clearing stops at index 10000, so this last slot, index 10009, still holds the value from
    // the accepted call.
    EXPECT_EQ(store->XPoints[1][0][SeriesCapacity - 1], 2 + 10009 * 2);
    EXPECT_EQ(store->SeriesActive[1][0], 1);
    EXPECT_EQ(store->SeriesStyle[1][0], StyleLine);
    EXPECT_EQ(store->XMax[1], xMax);
}

TEST_F(GraphFixture, AddSeriesRefusesArgumentsItCannotHonourBeforeChangingAnything) {
    std::vector<double> xs(10, 1.0), ys(10, 1.0);
    // The first three calls aim at this very slot, so the 42 would be lost if zeroing came before
    // the argument checks.
    store->XPoints[0][0][0] = 42;
    EXPECT_THROW((void)AddSeries(context, xs, ys, 0, 10, 1, 0, 0, StyleLine), std::out_of_range);
    EXPECT_THROW((void)AddSeries(context, xs, ys, -1, 5, 1, 0, 0, StyleLine), std::out_of_range);
    EXPECT_THROW((void)AddSeries(context, xs, ys, 0, 5, 0, 0, 0, StyleLine), std::invalid_argument);
    EXPECT_THROW((void)AddSeries(context, xs, ys, 0, 5, 1, 10, 0, StyleLine), std::out_of_range);
    EXPECT_THROW((void)AddSeries(context, xs, ys, 0, 5, 1, 0, -1, StyleLine), std::out_of_range);
    EXPECT_EQ(store->XPoints[0][0][0], 42);
    EXPECT_EQ(store->SeriesActive[0][0], 0);
}

TEST_F(GraphFixture, RemoveSeriesAndResetGraph) {
    SetSeries(1, 0, {1, 2}, {10, 20});
    SetSeries(1, 1, {1, 4}, {10, 40});
    // Removal rescales from what is still active: slot 0 ends at X = 2, which gives 2.1, while
    // slot 1 would have given 4.2.
    RemoveSeries(context, 1, 1);
    EXPECT_EQ(store->SeriesActive[1][1], 0);
    EXPECT_EQ(store->XPoints[1][1][1], 4); // the points stay
    EXPECT_DOUBLE_EQ(store->XMax[1], 2.1);

    store->Dragging = 1;
    ResetGraph(context, 1);
    EXPECT_EQ(store->XMin[1], 0);
    EXPECT_EQ(store->YMin[1], 0);
    EXPECT_EQ(store->XMax[1], 1.05);
    EXPECT_EQ(store->YMax[1], 1.05);
    // A reset sets 2 decimals, whereas the automatic scale gives 1 for the same range of 0 to
    // 1.05. It also ends a drag but leaves the series active.
    EXPECT_EQ(store->XDecimals[1], 2);
    EXPECT_EQ(store->YDecimals[1], 2);
    EXPECT_EQ(store->Dragging, 0);
    EXPECT_EQ(store->SeriesActive[1][0], 1);
}

TEST(ShotPlot, IndexesOutsideTheAxisGroupsPlotNothing) {
    auto history = std::make_unique<ShotHistory>();
    // The two indexes are judged together as well: with X at 1, the Y values 1 to 3 give nothing,
    // although 5 is accepted below.
    for (auto [x, y] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 6}, {1, 1}, {1, 2}, {1, 3}})
        EXPECT_FALSE(ChosenHistories(*history, x, y).has_value()) << x << "," << y;
    const auto pair = ChosenHistories(*history, 1, 5);
    // Stops the test here when the optional is empty, since the next lines dereference it.
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(pair->X, history->PelletTravel);
    EXPECT_EQ(pair->Y, history->Temperature);
}

} // namespace

#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/Histogram.h"

namespace ferolka::test {

namespace {

struct Case {
    const char* What;
    HistogramBins (*Rule)(const std::vector<double>&);
    std::vector<double> Velocities;
    double From, Width;
    std::vector<int> Counts;
};

// The bins as the chronograph picture (Sturges: 1 + ceil(log2 n)) and the tuning window's spread
// (ceil(sqrt n), 5 to 40) count them, worked out by hand: the lowest velocity opens the first bin,
// the highest falls in the last.
TEST(Histogram, BinsFollowTheirRule) {
    const Case cases[] = {
        {"chronograph, eight shots: four bins",
         VelocityHistogram,
         {100, 101, 102, 103, 104, 105, 106, 108},
         100,
         2,
         {2, 2, 2, 2}},
        {"chronograph, equal shots: one bin centred", VelocityHistogram, {150, 150, 150}, 149.5, 1, {3}},
        {"chronograph, none", VelocityHistogram, {}, 0, 1, {}},
        {"spread, four shots: at least five bins",
         SpreadHistogram,
         {100, 101, 104, 110},
         100,
         2,
         {2, 0, 1, 0, 1}},
        {"spread, equal shots: five bins of 1 from them",
         SpreadHistogram,
         {150, 150},
         150,
         1,
         {2, 0, 0, 0, 0}},
        {"spread, none", SpreadHistogram, {}, 0, 1, {}},
    };
    for (const Case& c : cases) {
        const HistogramBins bins = c.Rule(c.Velocities);
        EXPECT_DOUBLE_EQ(bins.From, c.From) << c.What;
        EXPECT_DOUBLE_EQ(bins.Width, c.Width) << c.What;
        EXPECT_EQ(bins.Counts, c.Counts) << c.What;
    }
}

TEST(Histogram, SpreadBinsGrowWithTheSquareRootUpToForty) {
    for (const auto& [shots, bins] :
         std::vector<std::pair<int, std::size_t>>{{26, 6}, {100, 10}, {5000, 40}}) {
        std::vector<double> velocities(shots);
        std::iota(velocities.begin(), velocities.end(), 100.0);
        const HistogramBins histogram = SpreadHistogram(velocities);
        EXPECT_EQ(histogram.Counts.size(), bins) << shots;
        EXPECT_EQ(std::accumulate(histogram.Counts.begin(), histogram.Counts.end(), 0), shots) << shots;
    }
}

} // namespace

} // namespace ferolka::test

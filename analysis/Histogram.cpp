#include "analysis/Histogram.h"

#include <algorithm>
#include <cmath>

namespace ferolka {

namespace {

// count bins from from, width wide, each velocity in the one it falls in (the highest in the last).
HistogramBins Binned(const std::vector<double>& velocities, double from, double width, int count) {
    HistogramBins bins;
    bins.From = from;
    bins.Width = width;
    bins.Counts.assign(count, 0);
    for (double v : velocities)
        ++bins.Counts[std::clamp(static_cast<int>((v - from) / width), 0, count - 1)];
    return bins;
}

} // namespace

HistogramBins VelocityHistogram(const std::vector<double>& velocities) {
    if (velocities.empty()) return {};
    const auto [low, high] = std::minmax_element(velocities.begin(), velocities.end());
    if (*high == *low) return Binned(velocities, *low - 0.5, 1, 1);
    const int count = std::clamp(static_cast<int>(std::ceil(std::log2(velocities.size()))) + 1, 1, 30);
    return Binned(velocities, *low, (*high - *low) / count, count);
}

HistogramBins SpreadHistogram(const std::vector<double>& velocities) {
    if (velocities.empty()) return {};
    const auto [low, high] = std::minmax_element(velocities.begin(), velocities.end());
    const int count = std::clamp(static_cast<int>(std::ceil(std::sqrt(velocities.size()))), 5, 40);
    return Binned(velocities, *low, *high > *low ? (*high - *low) / count : 1, count);
}

} // namespace ferolka

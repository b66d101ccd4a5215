#pragma once
// Histograms of a string's muzzle velocities: bins of equal width from the lowest velocity to the
// highest. A chronograph string (its picture, on the command line and in the tuning window) and a
// calculated string of shots (the tuning window's "Rozptyl") count their bins by rules of their own.

#include <vector>

namespace ferolka {

struct HistogramBins {
    double From = 0, Width = 1; // the first bin's left edge and every bin's width
    std::vector<int> Counts;
};

// A chronograph string's: Sturges' rule for the number of bins (at most 30); a single bin of
// width 1 centred on the velocities when they are equal.
HistogramBins VelocityHistogram(const std::vector<double>& velocities);

// A calculated string's: the square root of the number of shots, 5 to 40 bins; bins of width 1
// from the velocity when they are all equal.
HistogramBins SpreadHistogram(const std::vector<double>& velocities);

} // namespace ferolka

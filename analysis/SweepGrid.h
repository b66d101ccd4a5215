#pragma once
// The grid of a sweep: COUNT values of each varied input from FROM to TO, both included, and the
// shots of one or two such ranges in grid order.

#include <vector>

#include "analysis/BatchRunner.h"
#include "engine/WeaponInputs.h"

namespace ferolka {

// One varied input: Count values from From to To (a solver's interval has Count 0).
struct VaryRange {
    int Field = 0; // 0..15
    double From = 0;
    double To = 0;
    int Count = 0;
};

// Count values spaced evenly from From to To; the ends are exactly From and To, and the value
// halfway between two decimal ends is their exact mean (0.4:0.6:3 gives 0.5).
std::vector<double> GridValues(const VaryRange& range);

// The plan of a sweep: the first range is the outer loop, the second (if any) the inner one, so
// shot i * count2 + j has the first input at its i-th value and the second at its j-th.
BatchPlan SweepPlan(const WeaponInputs& base, const std::vector<VaryRange>& ranges);

} // namespace ferolka

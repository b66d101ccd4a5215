#pragma once
// The grid of a sweep: COUNT values of each varied input from FROM to TO, both included, and the
// shots of one or two such ranges in grid order.

#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/ShotBatch.h"

namespace ferolka::cli {

// Count values spaced evenly from From to To; the ends are exactly From and To, and the value
// halfway between two decimal ends is their exact mean (0.4:0.6:3 gives 0.5).
std::vector<double> GridValues(const VaryRange& range);

// The plan of a sweep: the first range is the outer loop, the second (if any) the inner one, so
// shot i * count2 + j has the first input at its i-th value and the second at its j-th.
BatchPlan SweepPlan(const WeaponInputs& base, const std::vector<VaryRange>& ranges);

// The CSV of a sweep: a header naming the varied inputs and the result columns, then one line
// per shot in grid order. Numbers in the shortest text that reads back as the same double (the
// varied values so, exactly the texts "run --set" would take for the same shot); a shot that
// ended with a message has its result cells empty and the message in the last column.
std::string SweepCsv(const BatchPlan& plan, const std::vector<BatchShot>& shots);

// The same as a table for the terminal: the varied values, muzzle velocity and energy, maximum
// pressure, steps, efficiency, and the message of a shot that ended with one.
std::string SweepTable(const BatchPlan& plan, const std::vector<BatchShot>& shots);

} // namespace ferolka::cli

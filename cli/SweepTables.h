#pragma once
// A sweep's results as CSV and as a table for the terminal.

#include <string>
#include <vector>

#include "analysis/BatchRunner.h"

namespace ferolka::cli {

// The CSV of a sweep: a header naming the varied inputs and the result columns, then one line
// per shot in grid order. Numbers in the shortest text that reads back as the same double (the
// varied values so, exactly the texts "run --set" would take for the same shot); a shot that
// ended with a message has its result cells empty and the message in the last column.
std::string SweepCsv(const BatchPlan& plan, const std::vector<BatchShot>& shots);

// The same as a table for the terminal: the varied values, muzzle velocity and energy, maximum
// pressure, steps, efficiency, and the message of a shot that ended with one.
std::string SweepTable(const BatchPlan& plan, const std::vector<BatchShot>& shots);

} // namespace ferolka::cli

#pragma once
// A sweep's shots as a table both front ends show: the varied values, then velocity, energy,
// maximum pressure, steps and efficiency, or the message of a shot that ended with one.

#include <string>
#include <vector>

#include "analysis/BatchRunner.h"
#include "frontend/TableCells.h"

namespace ferolka {

// The header (inputTitles for the varied inputs, in plan order, then the results' titles in the
// user's language) and a row a shot. A shot without results has
// noResult in each result's cell and its message in the last.
CellRows SweepRows(const BatchPlan& plan, const std::vector<BatchShot>& shots,
                   const std::vector<std::string>& inputTitles, const std::string& noResult);

} // namespace ferolka

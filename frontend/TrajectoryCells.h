#pragma once
// The trajectory and the BC fit as typed cells, for the windows' tables: the same columns and
// precision as the command line's tables (TrajectoryTexts.h), plus the holdover in centimetres.

#include "analysis/BallisticFit.h"
#include "analysis/Trajectory.h"
#include "frontend/TableCells.h"

namespace ferolka {

// A header of translated titles with units, then per range: range (m, 1 decimal), height above
// the line of sight (mm, 1), holdover (cm, 1; mil and MOA, 2), velocity (m/s, 2), energy (J, 2),
// time (s, 3) and drift (mm, 1).
CellRows TrajectoryCells(const TrajectoryResult& result);

// The fit's rows: distance (m, 1), measured and model velocity (m/s, 2) and their difference.
CellRows BallisticFitCells(const BallisticFitResult& result);

} // namespace ferolka

#pragma once
// The trajectory and the BC fit as typed cells, for every table of them: the command line's (as
// text with the point), the report's and the window's (with the locale's separator).

#include <span>

#include "analysis/BallisticFit.h"
#include "analysis/Trajectory.h"
#include "frontend/TableCells.h"

namespace ferolka {

// What a column of a trajectory table shows, with its precision: range (m, 1 decimal), height
// above the line of sight (mm, 1), holdover (cm, 1; mil and MOA, 2), velocity (m/s, 2), energy
// (J, 2), time (s, 3) and drift (mm, 1).
enum class TrajectoryColumn {
    Range,
    Drop,
    HoldoverCm,
    HoldoverMil,
    HoldoverMoa,
    Velocity,
    Energy,
    Time,
    Drift
};

// The columns of the command line's table (and the report's), and of the window's, which adds the
// holdover in centimetres beside the angles.
inline constexpr TrajectoryColumn CommandLineTrajectoryColumns[] = {
    TrajectoryColumn::Range,       TrajectoryColumn::Drop,       TrajectoryColumn::Velocity,
    TrajectoryColumn::Energy,      TrajectoryColumn::Time,       TrajectoryColumn::Drift,
    TrajectoryColumn::HoldoverMil, TrajectoryColumn::HoldoverMoa};
inline constexpr TrajectoryColumn WindowTrajectoryColumns[] = {
    TrajectoryColumn::Range,       TrajectoryColumn::Drop,        TrajectoryColumn::HoldoverCm,
    TrajectoryColumn::HoldoverMil, TrajectoryColumn::HoldoverMoa, TrajectoryColumn::Velocity,
    TrajectoryColumn::Energy,      TrajectoryColumn::Time,        TrajectoryColumn::Drift};

// A header of translated titles with units, then a row per range with the columns asked for.
CellRows TrajectoryCells(const TrajectoryResult& result, std::span<const TrajectoryColumn> columns);

// The fit's rows: distance (m, 1), measured and model velocity (m/s, 2) and their difference.
CellRows BallisticFitCells(const BallisticFitResult& result);

} // namespace ferolka

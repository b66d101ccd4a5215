#pragma once
// Up to four shots side by side, as both front ends tabulate them: each input and each result
// with every shot's value and, after the first shot, the difference against it.

#include <cstdint>
#include <vector>

#include "analysis/ShotDetails.h"
#include "engine/ShotSummary.h"
#include "engine/WeaponInputs.h"
#include "frontend/TableCells.h"

namespace ferolka {

struct ShotSideBySide {
    WeaponInputs Inputs;
    bool Completed = false; // false: the shot ended with a message and has no results
    std::int32_t StepCount = 0;
    ShotSummary Summary;
    double MuzzleVelocity = 0;
    ShotDetails Details;
};

// The sixteen input rows, then the result rows (InputFieldCount rows first), without a header:
// the label in the user's language, then each shot's value and, from the second shot on, its
// difference against the first (empty where there is none; inputs in the fields' general format,
// results with the memo's decimals). A shot without results shows "–" and no difference.
CellRows CompareRows(const std::vector<ShotSideBySide>& shots);

} // namespace ferolka

#pragma once
// The histories of a completed shot as CSV, for plotting or checking outside the program.

#include <string>

#include "engine/ShotHistory.h"

namespace ferolka::cli {

inline constexpr const char* HistoryCsvHeader =
    "step,time_ms,pellet_travel_mm,pellet_velocity_m_s,piston_travel_mm,"
    "piston_velocity_m_s,pressure_MPa,temperature_K";

// The header line and one line per entry 0..StepCount, each ending in "\n". Expects the
// histories in display units (ms, mm, m/s, MPa, K), as a completed calculation leaves them;
// numbers in the shortest text that reads back as the same double.
std::string HistoryCsv(const ShotHistory& history);

} // namespace ferolka::cli

#pragma once
// The time histories of one shot, one entry per integration step. Entry 0 is the state after
// the first step. Recorded in SI units; after a completed calculation entries 0..StepCount of
// Time, PelletTravel, PistonTravel and Pressure hold ms, mm, mm and MPa.

#include <cstdint>

namespace ferolka {

inline constexpr int HistoryCapacity = 11000;

struct ShotHistory {
    double Time[HistoryCapacity] = {};           // s (ms after the calculation)
    double PelletTravel[HistoryCapacity] = {};   // m (mm)
    double PelletVelocity[HistoryCapacity] = {}; // m/s
    double PistonTravel[HistoryCapacity] = {};   // m (mm)
    double PistonVelocity[HistoryCapacity] = {}; // m/s
    double Pressure[HistoryCapacity] = {};       // Pa (MPa)
    double Temperature[HistoryCapacity] = {};    // K
    // Index of the last step that ended with the pellet inside the barrel; set only by a run that
    // reached the muzzle, so a failed run leaves the previous shot's count.
    std::int32_t StepCount = 0;
};

} // namespace ferolka

#pragma once
// The shot graph's axes, numbered as the calculation window's groups "Osa X" and "Osa Y" list
// their items; the comparison, the reports and ferolka-cli's --x and --y number them the same.
// No Qt.

#include <optional>

#include "engine/ShotHistory.h"

namespace ferolka {

inline constexpr int ShotAxisXItems = 2; // 0 time, 1 pellet travel
// 0 pellet velocity, 1 pellet travel, 2 piston velocity, 3 piston travel, 4 pressure, 5 temperature.
inline constexpr int ShotAxisYItems = 6;

// Whether the pair of items plots a curve: pellet travel against pellet travel, piston velocity
// or piston travel does not, nor does an index out of range (a group with no item chosen).
constexpr bool IsPlottedAxisPair(int xIndex, int yIndex) {
    if (xIndex < 0 || xIndex >= ShotAxisXItems || yIndex < 0 || yIndex >= ShotAxisYItems) return false;
    return xIndex == 0 || yIndex == 0 || yIndex == 4 || yIndex == 5;
}

struct HistoryPair {
    const double* X;
    const double* Y;
};

// The histories of the items xIndex and yIndex; a pair that plots nothing (IsPlottedAxisPair)
// gives nullopt.
inline std::optional<HistoryPair> ChosenHistories(const ShotHistory& history, int xIndex, int yIndex) {
    if (!IsPlottedAxisPair(xIndex, yIndex)) return std::nullopt;
    const double* const xs[ShotAxisXItems] = {history.Time, history.PelletTravel};
    const double* const ys[ShotAxisYItems] = {history.PelletVelocity, history.PelletTravel,
                                              history.PistonVelocity, history.PistonTravel,
                                              history.Pressure,       history.Temperature};
    return HistoryPair{xs[xIndex], ys[yIndex]};
}

} // namespace ferolka

#pragma once
// The limits a shot is held to.

namespace ferolka {

inline constexpr int MaxStepIndex = 10000;
inline constexpr double MaxPelletEnergy = 16; // J

} // namespace ferolka

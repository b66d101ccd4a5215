#pragma once
// The exit status of ferolka-cli.

namespace ferolka::cli {

inline constexpr int ExitSuccess = 0;
// A message the windows would show in a box (written to standard error instead).
inline constexpr int ExitFailure = 1;
// Wrong usage: the usage text goes to standard error.
inline constexpr int ExitUsage = 2;

} // namespace ferolka::cli

#pragma once
// What the report and loader tests share: the results block of the reference gun's report.

#include "engine/ShotSummary.h"

namespace ferolka::test {

inline ShotSummary ReferenceSummary() {
    return {4.7034, 8.8149, 813.1849, 8.8697};
}
inline constexpr double ReferenceMuzzleVelocity = 188.3398;

} // namespace ferolka::test

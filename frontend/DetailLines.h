#pragma once
// The details of a shot after the seven memo lines: run --details and the page print them.

#include <string>
#include <vector>

#include "analysis/ShotDetails.h"

namespace ferolka {

// In the memo's style (C-locale numbers); the dieseling warning is a line of its own, only when
// there is a risk.
std::vector<std::string> FormatDetailLines(const ShotDetails& details);

} // namespace ferolka

#pragma once
// The lines run --details prints after the seven memo lines.

#include <string>
#include <vector>

#include "analysis/ShotDetails.h"

namespace ferolka::cli {

// In the memo's style (C-locale numbers); the dieseling warning is a line of its own, only when
// there is a risk.
std::vector<std::string> FormatDetailLines(const ShotDetails& details);

} // namespace ferolka::cli

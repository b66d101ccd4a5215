#pragma once
// A shot history in memory the kernel hands out already zeroed: equal to ShotHistory{}, but its
// 616 kB become resident only where a shot writes (about 20 of its 150 pages for the reference
// gun) instead of being cleared whole when the process starts (docs/performance.md).

#include <cstdlib>
#include <memory>

#include "engine/ShotHistory.h"

namespace ferolka::cli {

struct FreeHistory {
    void operator()(ShotHistory* history) const noexcept { std::free(history); }
};
using ZeroedHistory = std::unique_ptr<ShotHistory, FreeHistory>;

// Throws std::bad_alloc when there is no memory, as make_unique does.
ZeroedHistory MakeZeroedHistory();

} // namespace ferolka::cli

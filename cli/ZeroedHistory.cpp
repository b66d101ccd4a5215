#include "cli/ZeroedHistory.h"

#include <limits>
#include <new>
#include <type_traits>

namespace ferolka::cli {

// calloc creates the history in its storage (an aggregate is an implicit-lifetime type) with every
// byte zero, which is ShotHistory{}: a zero count and IEEE 754 zeros. Large blocks come straight
// from fresh mappings, which calloc does not clear again.
static_assert(std::is_aggregate_v<ShotHistory> && std::is_trivially_destructible_v<ShotHistory>);
static_assert(std::numeric_limits<double>::is_iec559);

ZeroedHistory MakeZeroedHistory() {
    void* storage = std::calloc(1, sizeof(ShotHistory));
    if (storage == nullptr) throw std::bad_alloc();
    return ZeroedHistory(static_cast<ShotHistory*>(storage));
}

} // namespace ferolka::cli

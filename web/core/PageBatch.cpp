#include "web/core/PageBatch.h"

#include <algorithm>

namespace ferolka::web {

namespace {

// About this many reports over a batch, each slice at least a few shots.
constexpr std::size_t Reports = 50;
constexpr std::size_t LeastSlice = 16;
// Single shots: in WebAssembly the batched engine's lanes are slower than one shot at a time
// (docs/performance.md, "The engine in WebAssembly").
constexpr int ShotsInFlight = 1;

} // namespace

std::vector<BatchShot> RunPageBatch(const BatchPlan& plan, const ProgressReport& progress, double doneBefore,
                                    double total) {
    const std::size_t shots = plan.ShotCount(), width = plan.Fields.size();
    const std::size_t slice = std::max(LeastSlice, shots / Reports);
    std::vector<BatchShot> rows;
    rows.reserve(shots);
    for (std::size_t first = 0; first < shots; first += slice) {
        const std::size_t last = std::min(shots, first + slice);
        BatchPlan part{plan.Base, plan.Fields, {}};
        part.Values.assign(plan.Values.begin() + static_cast<std::ptrdiff_t>(first * width),
                           plan.Values.begin() + static_cast<std::ptrdiff_t>(last * width));
        const std::vector<BatchShot> done = RunShotBatch(part, DefaultJobCount(), {}, {}, ShotsInFlight);
        rows.insert(rows.end(), done.begin(), done.end());
        progress(doneBefore + static_cast<double>(last), total);
    }
    return rows;
}

} // namespace ferolka::web

// A sweep of 1000 shots of the reference gun (the maximum spring force from 350 to 450 N) on one
// worker and on two: wall time per sweep, shots per second, and the allocations a sweep makes
// (a fixed few per worker and one for the rows, none per shot). The speed-up of two workers over
// one is the ratio of the two times.
#include <atomic>

#include <benchmark/benchmark.h>

#include "analysis/BatchRunner.h"
#include "analysis/SweepGrid.h"
#include "engine/InputFields.h"
#include "tests/support/CountedAllocations.h"
#include "tests/support/Guns.h"

namespace ferolka::bench {
namespace {

constexpr int SweepShots = 1000;

void Sweep(benchmark::State& state) {
    const int jobs = static_cast<int>(state.range(0));
    // The reference gun's inputs as the sweep command converts them from its file.
    const BatchPlan plan =
        SweepPlan(test::ReferenceInputs(), {{FindInputField("MaxSpringForceN"), 350, 450, SweepShots}});
    // Every shot must reach the muzzle: a sweep of shots that stop early times the wrong work.
    for (const BatchShot& shot : RunShotBatch(plan, jobs))
        if (!shot.Completed()) {
            state.SkipWithError("a shot of the sweep did not reach the muzzle");
            return;
        }

    const long long before = test::Allocations.load();
    for (auto _ : state) {
        std::vector<BatchShot> rows = RunShotBatch(plan, jobs);
        benchmark::DoNotOptimize(rows.data());
        benchmark::ClobberMemory();
    }
    const double sweeps = static_cast<double>(state.iterations());
    state.counters["shots_per_s"] = benchmark::Counter(SweepShots * sweeps, benchmark::Counter::kIsRate);
    state.counters["allocs_per_sweep"] = static_cast<double>(test::Allocations.load() - before) / sweeps;
}

BENCHMARK(Sweep)->ArgName("jobs")->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ferolka::bench

// The batched engine against the single-shot engine and against the throughput bound of the
// divider: a sweep of the reference gun over the maximum spring force and the pellet mass
// (16 x 16 shots, all reaching the muzzle), run on one thread with 1 to 32 shots in flight;
// shots per second of CPU time and nanoseconds per shot-step. The bound is the step's divisions
// and square roots times their reciprocal throughput per lane (DividerBench.cpp).
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Calculation.h"
#include "engine/ShotLanes.h"
#include "tests/support/Guns.h"

namespace ferolka::bench {
namespace {

// Every shot of the sweep, prepared as the batch runner prepares it.
struct Sweep {
    std::vector<ModelParameters> Shots;
    long long Steps = 0; // steps computed for the whole sweep (StepCount + 2 a shot)
};

const Sweep& SpringAndPelletSweep() {
    static const Sweep sweep = [] {
        Sweep s;
        for (int f = 0; f < 16; ++f)
            for (int m = 0; m < 16; ++m) {
                WeaponInputs inputs = test::ReferenceInputs();
                inputs.MaxSpringForceN = 300 + f * (500.0 - 300) / 15;
                inputs.PelletMassG = 0.4 + m * (0.7 - 0.4) / 15;
                ModelParameters p;
                if (!PrepareShot(inputs, p).Completed()) continue;
                s.Shots.push_back(p);
            }
        return s;
    }();
    return sweep;
}

// Hands out the sweep's shots, summary only, and counts the steps of those that complete.
class SweepQueue : public ShotQueue {
  public:
    explicit SweepQueue(const Sweep& sweep) : sweep_(sweep) {}
    bool Next(ModelParameters& parameters, ShotHistory*& history, std::size_t& tag) override {
        if (next_ == sweep_.Shots.size()) return false;
        parameters = sweep_.Shots[next_];
        history = nullptr;
        tag = next_++;
        return true;
    }
    void Ended(std::size_t, const ModelParameters&, const LaneShotEnd& end) override {
        completed_ += end.Ending == ShotEnding::Completed;
        steps_ += end.StepCount + 2;
    }
    size_t Completed() const { return completed_; }
    long long Steps() const { return steps_; }

  private:
    const Sweep& sweep_;
    size_t next_ = 0;
    size_t completed_ = 0;
    long long steps_ = 0;
};

void Lanes(benchmark::State& state, LaneSet set) {
    if (!LaneSetSupported(set)) {
        state.SkipWithError("the processor lacks the instruction set");
        return;
    }
    const int inFlight = static_cast<int>(state.range(0));
    const Sweep& sweep = SpringAndPelletSweep();
    SweepQueue check(sweep);
    IntegrateShots(check, inFlight, set);
    if (check.Completed() != sweep.Shots.size()) {
        state.SkipWithError("a shot of the sweep did not reach the muzzle");
        return;
    }
    for (auto _ : state) {
        SweepQueue queue(sweep);
        IntegrateShots(queue, inFlight, set);
        benchmark::DoNotOptimize(queue.Steps());
    }
    const double sweeps = static_cast<double>(state.iterations());
    state.counters["shots_per_s"] =
        benchmark::Counter(static_cast<double>(sweep.Shots.size()) * sweeps, benchmark::Counter::kIsRate);
    state.counters["default_in_flight"] = DefaultShotsInFlight();
    state.counters["ns_per_shot_step"] =
        benchmark::Counter(static_cast<double>(check.Steps()) * sweeps * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void LanesBest(benchmark::State& state) {
    Lanes(state, BestLaneSet());
}
void LanesAvx2(benchmark::State& state) {
    Lanes(state, LaneSet::Avx2);
}
void LanesBaseline(benchmark::State& state) {
    Lanes(state, LaneSet::Baseline);
}

BENCHMARK(LanesBest)
    ->ArgName("in_flight")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LanesAvx2)->ArgName("in_flight")->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(LanesBaseline)->ArgName("in_flight")->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ferolka::bench

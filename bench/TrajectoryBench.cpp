// The pellet's flight after the muzzle against a 60 Hz frame (16.7 ms), the budget of a window
// that redraws a trajectory as an input changes: one 0-100 m trajectory with its zeroing, and a
// 41-point sweep of the pellet mass of the reference gun, each mass shot through the batched
// engine (one worker) for its muzzle velocity and then flown 0-100 m with its zeroing. The
// "frame_share" counter is the CPU time of one over the frame (0.01 is 1 % of a frame; Google
// Benchmark prints it with an SI prefix, "m" for a thousandth).
#include <vector>

#include <benchmark/benchmark.h>

#include "analysis/BatchRunner.h"
#include "analysis/SweepGrid.h"
#include "analysis/Trajectory.h"
#include "engine/InputFields.h"
#include "tests/support/Guns.h"

namespace ferolka::bench {
namespace {

constexpr double FrameS = 1.0 / 60;
constexpr int MassPoints = 41;

// Time per iteration over the frame, the counter inverted from a per-iteration rate.
benchmark::Counter FrameShare() {
    return benchmark::Counter(FrameS,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

TrajectoryInputs Pellet(double velocity, double massG) {
    TrajectoryInputs inputs;
    inputs.MuzzleVelocity = velocity;
    inputs.PelletMassG = massG;
    inputs.BallisticCoefficient = 0.025;
    inputs.ZeroRangeM = 20;
    inputs.CrosswindMS = 2;
    return inputs;
}

void OneTrajectory(benchmark::State& state) {
    const std::vector<double> ranges = RangePoints({0, 100, 5});
    for (auto _ : state) {
        TrajectoryResult result = ComputeTrajectory(Pellet(250, 0.53), ranges);
        if (!result.Ok()) {
            state.SkipWithError("the trajectory was not computed");
            return;
        }
        benchmark::DoNotOptimize(result.Points.data());
    }
    state.counters["frame_share"] = FrameShare();
}

void MassSweep(benchmark::State& state) {
    const BatchPlan plan =
        SweepPlan(test::ReferenceInputs(), {{FindInputField("PelletMassG"), 0.4, 0.8, MassPoints}});
    const std::vector<double> ranges = RangePoints({0, 100, 5});
    for (auto _ : state) {
        const std::vector<BatchShot> shots = RunShotBatch(plan, 1);
        for (std::size_t i = 0; i < shots.size(); ++i) {
            if (!shots[i].Completed()) {
                state.SkipWithError("a shot of the sweep did not reach the muzzle");
                return;
            }
            TrajectoryResult result =
                ComputeTrajectory(Pellet(shots[i].MuzzleVelocity, plan.Values[i]), ranges);
            if (!result.Ok()) {
                state.SkipWithError("a trajectory of the sweep was not computed");
                return;
            }
            benchmark::DoNotOptimize(result.Points.data());
        }
    }
    state.counters["frame_share"] = FrameShare();
}

// The trajectories of the sweep alone, with fixed velocities: what the flight adds to the shots.
void MassSweepTrajectoriesOnly(benchmark::State& state) {
    const std::vector<double> ranges = RangePoints({0, 100, 5});
    for (auto _ : state) {
        for (int i = 0; i < MassPoints; ++i) {
            TrajectoryResult result = ComputeTrajectory(Pellet(230 - i, 0.4 + 0.01 * i), ranges);
            benchmark::DoNotOptimize(result.Points.data());
        }
    }
    state.counters["frame_share"] = FrameShare();
}

BENCHMARK(OneTrajectory)->Unit(benchmark::kMicrosecond);
// The batch runs on a worker thread: the process's CPU time counts it (the machine is shared, so
// wall time mostly measures the neighbours).
BENCHMARK(MassSweep)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MassSweepTrajectoriesOnly)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ferolka::bench

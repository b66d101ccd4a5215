// The engine's cost per shot and per step: the product's one-pass evaluation against boost
// odeint's stepper in the same step loop on the same model, and against the dependent-chain
// bound of one step.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/DependentChain.h"
#include "bench/OdeintShot.h"
#include "engine/ShotIntegrator.h"
#include "tests/support/Guns.h"

namespace ferolka::bench {
namespace {

using test::ParametersFor;
using test::ReferenceStepCount;

using Integrator = ShotEnding (*)(ModelParameters&, ShotHistory&);

// Reports the time per step beside the time per shot.
void CountSteps(benchmark::State& state, int stepsPerShot) {
    state.counters["steps"] = stepsPerShot;
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(stepsPerShot) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A shot must end at the muzzle with the expected step count; a benchmark of a run that ended
// otherwise would time the wrong work.
bool RunsToTheMuzzle(benchmark::State& state, Integrator integrate, ModelParameters& p, ShotHistory& h,
                     int expectedSteps) {
    h.StepCount = -2;
    if (integrate(p, h) != ShotEnding::Completed) {
        state.SkipWithError("the shot did not reach the muzzle");
        return false;
    }
    if (expectedSteps >= 0 && h.StepCount != expectedSteps) {
        state.SkipWithError(("step count " + std::to_string(h.StepCount)).c_str());
        return false;
    }
    return true;
}

void Shot(benchmark::State& state, Integrator integrate, const char* timeStepMs, int expectedSteps) {
    const auto p = ParametersFor(test::Changed(test::ReferenceFields(), {{16, timeStepMs}}));
    const auto h = std::make_unique<ShotHistory>();
    if (!RunsToTheMuzzle(state, integrate, *p, *h, expectedSteps)) return;
    const int steps = h->StepCount + 2; // steps 0..StepCount+1 were computed
    for (auto _ : state) {
        benchmark::DoNotOptimize(integrate(*p, *h));
        benchmark::DoNotOptimize(h->StepCount);
        benchmark::ClobberMemory();
    }
    CountSteps(state, steps);
}

const char* const ReferenceStep = "0.01";

BENCHMARK_CAPTURE(Shot, Product_Reference, &IntegrateShot, ReferenceStep, ReferenceStepCount);
BENCHMARK_CAPTURE(Shot, Odeint_Reference, &IntegrateShotOdeint, ReferenceStep, ReferenceStepCount);
BENCHMARK_CAPTURE(Shot, Product_Long, &IntegrateShot, test::FinestStepMs, -1);
BENCHMARK_CAPTURE(Shot, Odeint_Long, &IntegrateShotOdeint, test::FinestStepMs, -1);

// The chain alone, from the state of a shot in full flight, stepped as many times as the
// reference shot takes.
void DependentChain(benchmark::State& state) {
    ChainOperands c = {
        1.6752e-5,       0.01, 0.122, 100, 0.0045, 1.6752e-5 / 3.1735e-5, 4.908734375e-4 * 5,
        1.6605e-5 * 100, 0.4,  1e-5,
    };
    const int steps = ReferenceStepCount + 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c); // the operands stay opaque: nothing may be folded
        double w = 3;
        for (int i = 0; i < steps; ++i)
            w = ChainStep(c, w);
        benchmark::DoNotOptimize(w);
    }
    CountSteps(state, steps);
}
BENCHMARK(DependentChain);

} // namespace
} // namespace ferolka::bench

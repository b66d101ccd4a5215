// The parallel batch runner: each shot bit for bit its single calculation, whatever the workers,
// no allocation per completed shot, progress, and stopping from another thread.
#include <algorithm>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "analysis/BatchRunner.h"
#include "analysis/SweepGrid.h"
#include "platform/StopToken.h"
#include "platform/Threads.h"
#include "tests/analysis/AnalysisTestSupport.h"
#include "tests/support/CountedAllocations.h"

using namespace ferolka;
using namespace ferolka::test;

namespace {

struct SingleShot {
    ShotOutcome Outcome;
    std::int32_t StepCount = 0;
    ShotSummary Summary;
    double MuzzleVelocity = 0;
    ShotDetails Details;
};

// What the calculate command gives for the same inputs typed as texts.
SingleShot CalculateSingle(FieldTexts fields, const std::vector<std::pair<int, double>>& changes) {
    for (const auto& [field, value] : changes)
        fields[field] = ShortestRoundTrip(value, '.');
    auto parameters = std::make_unique<ModelParameters>();
    auto history = std::make_unique<ShotHistory>();
    SingleShot shot;
    shot.Outcome = Calculate(fields, '.', *parameters, *history, shot.Summary);
    shot.StepCount = history->StepCount;
    shot.MuzzleVelocity = MuzzleVelocity(*history);
    if (shot.Outcome.Completed()) shot.Details = ComputeShotDetails(InputsOf(fields), *history, shot.Summary);
    return shot;
}

TEST(BatchRunner, EveryShotIsItsSingleCalculationBitForBitWithAnyWorkersAndShotsInFlight) {
    // Completed shots, the energy limit (stroke 70 mm), the step limit (0.001 ms), invalid
    // parameters (a negative step, a maximum force below the minimum) and a floating-point fault
    // (a 20 ms step drives the piston through the air charge).
    BatchPlan plan;
    plan.Base = InputsOf(Rifle55Fields());
    plan.Fields = {FindInputField("SpringStrokeMm"), FindInputField("TimeStepMs"),
                   FindInputField("MaxSpringForceN")};
    plan.Values = {60, 0.01, 650, 70, 0.01, 650, 60, 0.001, 650, 60, -0.01, 650,
                   60, 20,   650, 60, 0.02, 660, 55, 0.01,  640, 60, 0.01,  250};
    const std::vector<double>& values = plan.Values;
    ASSERT_EQ(plan.ShotCount(), 8u);

    std::vector<ShotEnding> endings;
    for (const auto& [jobs, inFlight] : {std::pair{1, 1}, {1, 3}, {1, 0}, {2, 1}, {2, 0}, {3, 2}}) {
        SCOPED_TRACE("jobs " + std::to_string(jobs) + ", in flight " + std::to_string(inFlight));
        const std::vector<BatchShot> shots = RunShotBatch(plan, jobs, {}, {}, inFlight);
        ASSERT_EQ(shots.size(), plan.ShotCount());
        for (size_t i = 0; i < shots.size(); ++i) {
            const SingleShot single = CalculateSingle(Rifle55Fields(), {{plan.Fields[0], values[3 * i]},
                                                                        {plan.Fields[1], values[3 * i + 1]},
                                                                        {plan.Fields[2], values[3 * i + 2]}});
            SCOPED_TRACE("shot " + std::to_string(i));
            EXPECT_TRUE(shots[i].Ran);
            ASSERT_EQ(shots[i].Outcome, single.Outcome);
            if (!single.Outcome.Completed()) {
                if (jobs == 1 && inFlight == 1) endings.push_back(single.Outcome.Ending);
                continue;
            }
            EXPECT_EQ(shots[i].StepCount, single.StepCount);
            EXPECT_EQ(shots[i].MuzzleVelocity, single.MuzzleVelocity);
            EXPECT_EQ(shots[i].Summary.MaxPressure, single.Summary.MaxPressure);
            EXPECT_EQ(shots[i].Summary.MaxPistonVelocity, single.Summary.MaxPistonVelocity);
            EXPECT_EQ(shots[i].Summary.MaxTemperature, single.Summary.MaxTemperature);
            EXPECT_EQ(shots[i].Summary.MuzzleEnergy, single.Summary.MuzzleEnergy);
            EXPECT_EQ(shots[i].Details.BarrelTimeMs, single.Details.BarrelTimeMs);
            EXPECT_EQ(shots[i].Details.ExitPistonVelocity, single.Details.ExitPistonVelocity);
            EXPECT_EQ(shots[i].Details.EfficiencyPct, single.Details.EfficiencyPct);
        }
    }
    // The grid really holds every way a shot can end.
    for (const ShotEnding expected : {ShotEnding::InvalidParameters, ShotEnding::StepLimit,
                                      ShotEnding::EnergyLimit, ShotEnding::InvalidOperation})
        EXPECT_NE(std::find(endings.begin(), endings.end(), expected), endings.end()) << int(expected);
}

TEST(BatchRunner, AllocatesNothingPerCompletedShot) {
    const auto allocationsFor = [](int shots) {
        BatchPlan plan =
            SweepPlan(InputsOf(Rifle55Fields()), {{FindInputField("BarrelLengthMm"), 300, 450, shots}});
        std::size_t calls = 0;
        const BatchProgress progress = [&](std::size_t, std::size_t) { ++calls; };
        const long long before = Allocations;
        const std::vector<BatchShot> rows = RunShotBatch(plan, 2, progress);
        const long long used = Allocations - before;
        for (const BatchShot& row : rows)
            EXPECT_TRUE(row.Completed()) << int(row.Outcome.Ending);
        return used;
    };
    const long long few = allocationsFor(10);
    EXPECT_EQ(allocationsFor(60), few);
}

TEST(BatchRunner, ProgressEndsWithEveryShotDone) {
    BatchPlan plan = SweepPlan(InputsOf(Rifle55Fields()), {{FindInputField("BarrelLengthMm"), 300, 450, 7}});
    std::vector<std::size_t> reports;
    RunShotBatch(plan, 2, [&](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, 7u);
        reports.push_back(done);
    });
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), 7u);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
}

TEST(BatchRunner, StopsFromAnotherThreadAndMarksTheShotsItDidNotTake) {
    if (!PlatformHasThreads) GTEST_SKIP() << "a build without threads (the page's WebAssembly)";
    // The finest step makes each shot long, so the stop arrives while most are still to come.
    const BatchPlan plan =
        SweepPlan(InputsOf(FinestStepFields()), {{FindInputField("BarrelLengthMm"), 400, 450, 400}});
    StopSource stop;
    std::atomic<bool> started = false;
    std::thread stopper([&] {
        while (!started)
            std::this_thread::yield();
        stop.request_stop();
    });
    const std::vector<BatchShot> rows = RunShotBatch(
        plan, 2, [&](std::size_t, std::size_t) { started = true; }, stop.get_token());
    stopper.join();
    ASSERT_EQ(rows.size(), plan.ShotCount());
    const auto ran = std::count_if(rows.begin(), rows.end(), [](const BatchShot& row) { return row.Ran; });
    EXPECT_LT(ran, 400);
    for (const BatchShot& row : rows)
        EXPECT_EQ(row.Completed(), row.Ran); // every shot taken completed; none untaken passes for one

    // A stop requested before the start takes no shot at all.
    StopSource stopped;
    stopped.request_stop();
    for (const BatchShot& row : RunShotBatch(plan, 2, {}, stopped.get_token()))
        EXPECT_FALSE(row.Ran);
}

} // namespace

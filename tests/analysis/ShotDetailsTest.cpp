// What a shot shows beyond its summary.
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "analysis/BatchRunner.h"
#include "tests/analysis/AnalysisTestSupport.h"

using namespace ferolka;
using namespace ferolka::test;

namespace {

TEST(ShotDetails, ReferenceGunOverheatsItsAir) {
    const BatchShot shot = ShotRunner().Run(ReferenceInputs());
    ASSERT_TRUE(shot.Completed());
    const ShotDetails& d = shot.Details;
    EXPECT_NEAR(d.BarrelTimeMs, 11.25, 1e-9); // the time of entry 1124
    EXPECT_EQ(d.SpringEnergyJ, 15);           // 0.5 x (200 + 400) N x 0.05 m
    EXPECT_NEAR(d.EfficiencyPct, shot.Summary.MuzzleEnergy / 15 * 100, 1e-12);
    EXPECT_NEAR(d.EfficiencyPct, 59.12, 0.005);
    EXPECT_NEAR(d.PeakTemperatureC, 540.03, 0.005);
    EXPECT_TRUE(d.DieselingRisk);
    EXPECT_LT(d.ExitPistonVelocity, 0); // the piston has rebounded by then
}

TEST(ShotDetails, DieselingIsAboveItsTemperatureOnly) {
    auto history = std::make_unique<ShotHistory>();
    for (const auto& [kelvin, risk] :
         {std::pair{715.1, false}, std::pair{715.2, true}, std::pair{300.0, false}}) {
        ShotSummary summary;
        summary.MaxTemperature = kelvin;
        EXPECT_EQ(ComputeShotDetails(ReferenceInputs(), *history, summary).DieselingRisk, risk) << kelvin;
    }
}

} // namespace

// A shot string's scattered inputs, the chronograph's figures of a string, and the shots over
// the energy limit.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/Spread.h"
#include "analysis/Statistics.h"
#include "tests/analysis/AnalysisTestSupport.h"

using namespace ferolka;
using namespace ferolka::test;

namespace {

TEST(Spread, ChronographFiguresOfAString) {
    const ChronographFigures f = Chronograph({180, 184, 182});
    EXPECT_EQ(f.Count, 3);
    EXPECT_EQ(f.Mean, 182);
    EXPECT_EQ(f.StandardDeviation, 2); // of the sample: sqrt((4 + 4 + 0) / 2)
    EXPECT_EQ(f.Lowest, 180);
    EXPECT_EQ(f.Highest, 184);
    EXPECT_EQ(f.ExtremeSpread(), 4);
    const ChronographFigures one = Chronograph({175});
    EXPECT_EQ(one.StandardDeviation, 0);
    EXPECT_EQ(one.ExtremeSpread(), 0);
    EXPECT_EQ(Chronograph({}).Count, 0);
}

TEST(Spread, InputsScatterNormallyByTheGivenShareOfTheirValue) {
    const WeaponInputs base = InputsOf(Rifle55Fields());
    const std::vector<InputScatter> scatter = {{FindInputField("PelletMassG"), 2},
                                               {FindInputField("FrictionCoefficient"), 0}};
    const int shots = 20000;
    const BatchPlan plan = SpreadPlan(base, scatter, shots, 42);
    ASSERT_EQ(plan.ShotCount(), static_cast<size_t>(shots));
    EXPECT_EQ(plan.Values, SpreadPlan(base, scatter, shots, 42).Values);
    EXPECT_NE(plan.Values, SpreadPlan(base, scatter, shots, 43).Values);

    std::vector<double> masses;
    int withinOneSd = 0;
    for (int i = 0; i < shots; ++i) {
        const double mass = plan.Values[2 * i];
        masses.push_back(mass);
        withinOneSd += std::abs(mass - 0.93) < 0.0186;
        EXPECT_EQ(plan.Values[2 * i + 1], 0.1); // no scatter asked
    }
    const ChronographFigures f = Chronograph(masses);
    EXPECT_NEAR(f.Mean, 0.93, 0.0005);
    EXPECT_NEAR(f.StandardDeviation, 0.93 * 0.02, 0.93 * 0.02 * 0.03);
    EXPECT_NEAR(withinOneSd / double(shots), 0.6827, 0.015); // a normal, not a uniform, scatter
}

TEST(Spread, ShotsOverTheLimitAreThoseAboveItAndThoseItStopped) {
    std::vector<BatchShot> shots(6);
    for (BatchShot& shot : shots)
        shot.Ran = true;
    shots[0].Summary.MuzzleEnergy = 7.4;
    shots[1].Summary.MuzzleEnergy = 8.0;
    shots[2].Summary.MuzzleEnergy = 15.9;
    shots[3].Summary.MuzzleEnergy = 16.01;
    shots[4].Outcome = {ShotEnding::EnergyLimit}; // stopped in the barrel at 16 J
    shots[5].Outcome = {ShotEnding::StepLimit};
    struct Case {
        double LimitJ;
        int Over;
    };
    // Counted by hand: the muzzle energies above the limit, plus the stopped shot for limits up to 16 J.
    for (const Case& c : {Case{7.5, 4}, Case{8.13, 3}, Case{16, 2}, Case{15.95, 2}, Case{20, 0}}) {
        EXPECT_EQ(ShotsOverEnergyLimit(shots, c.LimitJ), c.Over) << c.LimitJ;
        std::vector<BatchShot> withUnrun = shots;
        withUnrun.emplace_back(); // a shot a stopped batch did not take counts for nothing
        EXPECT_EQ(ShotsOverEnergyLimit(withUnrun, c.LimitJ), c.Over) << c.LimitJ;
    }
}

} // namespace

// The fit of a gun to chronograph strings: strings shot by the model itself with a known input and
// measurement noise of zero mean must give that input back; strings the gun cannot shoot, and two
// inputs from strings of one pellet mass, must say so.

#include <gtest/gtest.h>

#include "analysis/Calibration.h"
#include "analysis/Spread.h"
#include "analysis/Statistics.h"
#include "engine/InputFields.h"
#include "platform/StopToken.h"
#include "tests/analysis/AnalysisTestSupport.h"

using namespace ferolka;
using namespace ferolka::test;

namespace {

const int Resistance = FindInputField("BarrelResistance");
const int Friction = FindInputField("FrictionCoefficient");

// Strings of shots of gun, one per pellet mass, each shot the model's velocity plus normal noise
// of sd m/s.
std::vector<MeasuredString> ModelStrings(const WeaponInputs& gun, const std::vector<double>& masses,
                                         int shots, double sd, std::uint64_t seed) {
    ShotRunner runner;
    NormalSource noise(seed);
    std::vector<MeasuredString> strings;
    for (double mass : masses) {
        WeaponInputs inputs = gun;
        inputs.PelletMassG = mass;
        const BatchShot shot = runner.Run(inputs);
        EXPECT_TRUE(shot.Completed());
        std::vector<double> velocities;
        for (int i = 0; i < shots; ++i)
            velocities.push_back(shot.MuzzleVelocity + sd * noise.Next());
        strings.push_back({mass, Chronograph(velocities).Mean});
    }
    return strings;
}

TEST(CalibrationTest, RecoversTheBarrelResistanceTheStringsWereShotWith) {
    const WeaponInputs truth = ReferenceInputs(); // BarrelResistance 1.1
    const std::vector<MeasuredString> strings = ModelStrings(truth, {0.45, 0.53, 0.68}, 10, 0.8, 12);
    for (double start : {0.2, 1.1, 9.0}) {
        WeaponInputs gun = truth;
        gun.BarrelResistance = start;
        const CalibrationResult result = FitToStrings(gun, {Resistance}, strings);
        ASSERT_EQ(result.Result, CalibrationResult::Outcome::Fitted) << "from " << start;
        EXPECT_NEAR(result.Values[0], 1.1, 1.1 * 0.005) << "from " << start;
        for (std::size_t i = 0; i < strings.size(); ++i)
            EXPECT_NEAR(result.Predicted[i], strings[i].MeanVelocity, 0.5) << "string " << i;
    }
}

TEST(CalibrationTest, OneNoiselessStringIsReproducedExactly) {
    WeaponInputs gun = ReferenceInputs();
    const std::vector<MeasuredString> strings = ModelStrings(gun, {0.5}, 1, 0, 1);
    gun.BarrelResistance = 3;
    const CalibrationResult result = FitToStrings(gun, {Resistance}, strings);
    ASSERT_EQ(result.Result, CalibrationResult::Outcome::Fitted);
    EXPECT_NEAR(result.Predicted[0], strings[0].MeanVelocity, 0.01);
}

TEST(CalibrationTest, TwoInputsFromStringsOfSeveralMasses) {
    const WeaponInputs truth = ReferenceInputs();
    const std::vector<MeasuredString> strings = ModelStrings(truth, {0.35, 0.5, 0.8, 1.1}, 1, 0, 1);
    WeaponInputs gun = truth;
    gun.BarrelResistance = 2;
    gun.FrictionCoefficient = 0.3;
    const CalibrationResult result = FitToStrings(gun, {Resistance, Friction}, strings);
    ASSERT_EQ(result.Result, CalibrationResult::Outcome::Fitted);
    for (std::size_t i = 0; i < strings.size(); ++i)
        EXPECT_NEAR(result.Predicted[i], strings[i].MeanVelocity, 0.1) << "string " << i;
    EXPECT_NEAR(result.Values[0], 1.1, 0.1);
    EXPECT_NEAR(result.Values[1], 0.1, 0.02);
}

TEST(CalibrationTest, SaysWhatCannotBeFitted) {
    const WeaponInputs gun = ReferenceInputs();
    const std::vector<MeasuredString> reachable = ModelStrings(gun, {0.5}, 1, 0, 1);

    // Faster than the gun shoots at any resistance.
    const CalibrationResult tooFast = FitToStrings(gun, {Resistance}, {reachable[0], {0.6, 400}});
    ASSERT_EQ(tooFast.Result, CalibrationResult::Outcome::Unreachable);
    EXPECT_EQ(tooFast.Worst, 1);
    EXPECT_LT(tooFast.HighestVelocity, 400);
    EXPECT_GT(tooFast.HighestVelocity, 190);
    EXPECT_LT(tooFast.LowestValues[0], 1.1);
    EXPECT_GT(tooFast.HighestValues[0], 1.1);

    // Two unknowns, one pellet mass.
    const CalibrationResult twoFromOne =
        FitToStrings(gun, {Resistance, Friction}, {reachable[0], {0.5, reachable[0].MeanVelocity + 1}});
    EXPECT_EQ(twoFromOne.Result, CalibrationResult::Outcome::TooFewMasses);

    // A gun no value of the input can make shoot.
    WeaponInputs broken = gun;
    broken.PistonMassKg = 0;
    const CalibrationResult none = FitToStrings(broken, {Resistance}, reachable);
    ASSERT_EQ(none.Result, CalibrationResult::Outcome::NoCompletedShot);
    EXPECT_EQ(none.Failure.Ending, ShotEnding::InvalidParameters);
}

TEST(CalibrationTest, ProgressCountsTheGridsShotsAndLeavesTheFitAsItIs) {
    const WeaponInputs gun = ReferenceInputs();
    const std::vector<MeasuredString> strings = ModelStrings(gun, {0.45, 0.68}, 5, 0, 3);
    // Each pass of the grid: 81 points of one input, 17 x 17 of two, a shot per string at each.
    for (const auto& [fields, points] : {std::pair{std::vector<int>{Resistance}, 81},
                                         std::pair{std::vector<int>{Resistance, Friction}, 289}}) {
        std::vector<std::pair<std::size_t, std::size_t>> reports;
        const CalibrationResult heard =
            FitToStrings(gun, fields, strings, {}, {},
                         [&](std::size_t done, std::size_t total) { reports.emplace_back(done, total); });
        ASSERT_FALSE(reports.empty());
        for (const auto& [done, total] : reports) {
            EXPECT_EQ(total, static_cast<std::size_t>(points) * strings.size());
            EXPECT_LE(done, total);
        }
        EXPECT_EQ(reports.back().first, reports.back().second);
        const CalibrationResult unheard = FitToStrings(gun, fields, strings);
        EXPECT_EQ(heard.Values, unheard.Values);
        EXPECT_EQ(heard.Predicted, unheard.Predicted);
    }
}

TEST(CalibrationTest, AStoppedFitEndsAsStoppedWithoutAnAnswer) {
    const WeaponInputs gun = ReferenceInputs();
    const std::vector<MeasuredString> strings = ModelStrings(gun, {0.45, 0.68}, 5, 0, 3);
    StopSource stop;
    stop.request_stop();
    for (const std::vector<int>& fields :
         {std::vector<int>{Resistance}, std::vector<int>{Resistance, Friction}}) {
        const CalibrationResult result = FitToStrings(gun, fields, strings, stop.get_token());
        EXPECT_EQ(result.Result, CalibrationResult::Outcome::Stopped) << fields.size();
        EXPECT_TRUE(result.Values.empty());
        EXPECT_TRUE(result.Predicted.empty());
    }
}

} // namespace

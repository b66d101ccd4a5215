// Bisection on a target and the golden-section maximum, on smooth stand-ins for a shot.
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/Solvers.h"
#include "analysis/SweepGrid.h"

using namespace ferolka;

namespace {

// A smooth stand-in for a shot's quantity, failing where asked.
QuantityAt Function(double (*f)(double), double failAbove = INFINITY) {
    return [f, failAbove](double x, ShotOutcome& failure) -> std::optional<double> {
        if (x > failAbove) {
            failure = {ShotEnding::StepLimit};
            return std::nullopt;
        }
        return f(x);
    };
}

TEST(Solver, BisectionFindsTheTargetInEitherDirectionOfTheBracket) {
    using Outcome = BisectionResult::Outcome;
    const auto square = Function([](double x) { return x * x; });
    const auto falling = Function([](double x) { return 10 - x; });
    for (const auto& [f, low, high, target, expected] :
         std::vector<std::tuple<QuantityAt, double, double, double, double>>{
             {square, 0, 3, 2, std::sqrt(2.0)},
             {square, 3, 0, 2, std::sqrt(2.0)},
             {falling, 0, 10, 7.5, 2.5},
             {square, 1, 2, 4, 2}, // the target at an end
         }) {
        const BisectionResult result = Bisect(f, low, high, target);
        ASSERT_EQ(result.Result, Outcome::Found);
        EXPECT_NEAR(result.Input, expected, 1e-11);
        EXPECT_NEAR(result.Value, target, 1e-10);
    }
}

TEST(Solver, BisectionNarrowsAJumpOverTheTargetToItsTwoSides) {
    // A result that jumps (the step count changing) meets no target inside the jump: the search
    // ends with both sides of the jump, as close to it as doubles go.
    const BisectionResult result = Bisect(Function([](double x) { return x < 1.25 ? 7.4 : 7.6; }), 0, 2, 7.5);
    ASSERT_EQ(result.Result, BisectionResult::Outcome::Found);
    EXPECT_EQ(std::min(result.Value, result.OtherValue), 7.4);
    EXPECT_EQ(std::max(result.Value, result.OtherValue), 7.6);
    EXPECT_NEAR(result.Input, 1.25, 1e-11);
    EXPECT_NEAR(result.OtherInput, 1.25, 1e-11);
}

TEST(Solver, BisectionTellsAnEmptyBracketAndAFailedShot) {
    using Outcome = BisectionResult::Outcome;
    const BisectionResult empty = Bisect(Function([](double x) { return x * x; }), 2, 3, 2);
    EXPECT_EQ(empty.Result, Outcome::NoSignChange);
    EXPECT_EQ(empty.LowValue, 4);
    EXPECT_EQ(empty.HighValue, 9);

    // A shot failing at an end or on the way ends the search where it failed, with its outcome.
    const BisectionResult atEnd = Bisect(Function([](double x) { return x; }, 1.2), 0, 3, 2);
    EXPECT_EQ(atEnd.Result, Outcome::ShotFailed);
    EXPECT_EQ(atEnd.Input, 3);
    EXPECT_EQ(atEnd.Failure.Ending, ShotEnding::StepLimit);
    const QuantityAt holed = [](double x, ShotOutcome& failure) -> std::optional<double> {
        if (x > 0.4 && x < 0.6) {
            failure = {ShotEnding::InvalidOperation};
            return std::nullopt;
        }
        return x;
    };
    const BisectionResult onTheWay = Bisect(holed, 0, 1, 0.9);
    EXPECT_EQ(onTheWay.Result, Outcome::ShotFailed);
    EXPECT_EQ(onTheWay.Input, 0.5);
    EXPECT_EQ(onTheWay.Failure.Ending, ShotEnding::InvalidOperation);
}

TEST(Solver, GoldenSectionFindsTheHumpAndSkipsFailedShots) {
    const auto hump = Function([](double x) { return 5 - (x - 1.234) * (x - 1.234); }, 2.5);
    std::vector<double> grid = GridValues({0, 0, 3, 21});
    std::vector<std::optional<double>> values;
    ShotOutcome failure;
    for (double x : grid)
        values.push_back(hump(x, failure));
    const std::optional<MaximumResult> best = GoldenSectionMaximum(hump, grid, values);
    ASSERT_TRUE(best);
    EXPECT_NEAR(best->Input, 1.234, 1e-6);
    EXPECT_NEAR(best->Value, 5, 1e-12);

    // A rising curve whose shots fail beyond 2.5: the best is the last one that completes.
    const auto rising = Function([](double x) { return x; }, 2.5);
    values.clear();
    for (double x : grid)
        values.push_back(rising(x, failure));
    const std::optional<MaximumResult> edge = GoldenSectionMaximum(rising, grid, values);
    ASSERT_TRUE(edge);
    EXPECT_LE(edge->Input, 2.5);
    EXPECT_GT(edge->Input, 2.5 - 1e-6);

    const std::vector<std::optional<double>> none(grid.size());
    EXPECT_FALSE(GoldenSectionMaximum(rising, grid, none));
}

} // namespace

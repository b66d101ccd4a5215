#pragma once
// Which input value gives a result: bisection on a target, and the largest value of a result.

#include <functional>
#include <optional>
#include <vector>

#include "analysis/BatchRunner.h"
#include "engine/ShotOutcome.h"

namespace ferolka {

enum class ShotQuantity { Velocity, Energy, Efficiency };

// The quantity of a completed shot: m/s, J or %.
double QuantityOf(const BatchShot& shot, ShotQuantity quantity);

// The value of a shot's quantity at an input value, or nullopt when the shot ended otherwise
// than at the muzzle (failure then holds how).
using QuantityAt = std::function<std::optional<double>(double input, ShotOutcome& failure)>;

// Bisection for f(x) = target on [low, high]: requires f(low) and f(high) on opposite sides of
// the target (or one of them on it) and a completed shot at every point it tries. Halves the
// bracket until its ends are adjacent doubles or 1e-12 of the interval apart, and returns the end
// whose value lies nearer the target.
struct BisectionResult {
    enum class Outcome { Found, NoSignChange, ShotFailed } Result = Outcome::Found;
    double Input = 0;    // Found: the answer; ShotFailed: where the shot failed
    double Value = 0;    // the quantity there
    double LowValue = 0; // NoSignChange: the quantity at both ends
    double HighValue = 0;
    ShotOutcome Failure; // ShotFailed: how the shot ended
    // Found: the other end of the last bracket and its value. The fixed time step makes the
    // results jump a little where the step count changes; a target inside such a jump is met by
    // neither end.
    double OtherInput = 0;
    double OtherValue = 0;
};
BisectionResult Bisect(const QuantityAt& f, double low, double high, double target);

// Golden-section search for the largest f on [low, high] (low < high) after a coarse grid of
// gridPoints values (at least 3) given with their results: the search brackets the best grid
// point by its neighbours. Points whose shots fail count as lower than any completed one.
// Returns the best input tried, or nullopt when no shot completed.
struct MaximumResult {
    double Input = 0;
    double Value = 0;
};
std::optional<MaximumResult> GoldenSectionMaximum(const QuantityAt& f, const std::vector<double>& grid,
                                                  const std::vector<std::optional<double>>& gridValues);

} // namespace ferolka

#pragma once
// ferolka-cli solve FILE --vary NAME=LOW:HIGH (--target energy=J|velocity=M_S | --maximize QUANTITY)

#include <functional>
#include <optional>

#include "cli/CliPresenter.h"
#include "cli/CommandLine.h"

namespace ferolka::cli {

// The value of a shot's quantity at an input value, or nullopt when the shot ended with a message
// (message then holds it).
using QuantityAt = std::function<std::optional<double>(double input, std::string& message)>;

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
    std::string Message; // ShotFailed: the shot's message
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

// Finds the input value, prints it, the quantity reached and the seven memo lines of the shot
// with that value (the shot "run --set NAME=VALUE" gives). A bracket without a change of sign,
// or a shot ending with a message on the way, shows a message and returns ExitFailure.
int ExecuteSolve(const CliOptions& options, CliPresenter& presenter);

} // namespace ferolka::cli

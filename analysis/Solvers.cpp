#include "analysis/Solvers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ferolka {

double QuantityOf(const BatchShot& shot, ShotQuantity quantity) {
    switch (quantity) {
    case ShotQuantity::Velocity:
        return shot.MuzzleVelocity;
    case ShotQuantity::Energy:
        return shot.Summary.MuzzleEnergy;
    case ShotQuantity::Efficiency:
        break;
    }
    return shot.Details.EfficiencyPct;
}

BisectionResult Bisect(const QuantityAt& f, double low, double high, double target) {
    using Outcome = BisectionResult::Outcome;
    ShotOutcome failure;
    const auto failed = [&](double input) {
        BisectionResult result;
        result.Result = Outcome::ShotFailed;
        result.Input = input;
        result.Failure = failure;
        return result;
    };
    const auto found = [](double input, double value) {
        BisectionResult result;
        result.Input = input;
        result.Value = value;
        return result;
    };

    const std::optional<double> lowValue = f(low, failure);
    if (!lowValue) return failed(low);
    const std::optional<double> highValue = f(high, failure);
    if (!highValue) return failed(high);
    double a = low, b = high, va = *lowValue, vb = *highValue;
    if (va == target) return found(a, va);
    if (vb == target) return found(b, vb);
    if ((va < target) == (vb < target)) {
        BisectionResult result;
        result.Result = Outcome::NoSignChange;
        result.LowValue = va;
        result.HighValue = vb;
        return result;
    }

    const double tolerance = std::abs(high - low) * 1e-12;
    for (int i = 0; i < 200 && std::abs(b - a) > tolerance; ++i) {
        const double m = a + (b - a) * 0.5;
        if (m == a || m == b) break; // adjacent doubles: nothing left between them
        const std::optional<double> vm = f(m, failure);
        if (!vm) return failed(m);
        if (*vm == target) return found(m, *vm);
        if ((*vm < target) == (va < target)) {
            a = m, va = *vm;
        } else {
            b = m, vb = *vm;
        }
    }
    BisectionResult result = std::abs(va - target) <= std::abs(vb - target) ? found(a, va) : found(b, vb);
    result.OtherInput = result.Input == a ? b : a;
    result.OtherValue = result.Input == a ? vb : va;
    return result;
}

std::optional<MaximumResult> GoldenSectionMaximum(const QuantityAt& f, const std::vector<double>& grid,
                                                  const std::vector<std::optional<double>>& gridValues) {
    const int n = static_cast<int>(grid.size());
    int bestIndex = -1;
    for (int i = 0; i < n; ++i)
        if (gridValues[i] && (bestIndex < 0 || *gridValues[i] > *gridValues[bestIndex])) bestIndex = i;
    if (bestIndex < 0) return std::nullopt;

    MaximumResult best{grid[bestIndex], *gridValues[bestIndex]};
    ShotOutcome failure;
    const auto evaluate = [&](double x) {
        const std::optional<double> value = f(x, failure);
        if (!value) return -std::numeric_limits<double>::infinity();
        if (*value > best.Value) best = {x, *value};
        return *value;
    };

    double lo = grid[std::max(bestIndex - 1, 0)];
    double hi = grid[std::min(bestIndex + 1, n - 1)];
    const double invPhi = (std::sqrt(5.0) - 1) / 2;
    const double tolerance = std::abs(grid.back() - grid.front()) * 1e-9;
    double c = hi - invPhi * (hi - lo), d = lo + invPhi * (hi - lo);
    double fc = evaluate(c), fd = evaluate(d);
    for (int i = 0; i < 200 && std::abs(hi - lo) > tolerance; ++i) {
        if (fc >= fd) {
            hi = d, d = c, fd = fc;
            c = hi - invPhi * (hi - lo);
            fc = evaluate(c);
        } else {
            lo = c, c = d, fc = fd;
            d = lo + invPhi * (hi - lo);
            fd = evaluate(d);
        }
    }
    return best;
}

} // namespace ferolka

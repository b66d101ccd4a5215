#include "cli/SolveCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "cli/ExitCodes.h"
#include "cli/LoadedGun.h"
#include "cli/ShotBatch.h"
#include "cli/SweepGrid.h"
#include "engine/Calculation.h"
#include "engine/InputFields.h"
#include "platform/HandlerBoundary.h"
#include "platform/NumberText.h"

namespace ferolka::cli {

namespace {

// Points of the coarse grid before the golden section: fine enough to find the right hump of
// a smooth curve, few enough to cost little.
constexpr int CoarseGridPoints = 21;

struct QuantityText {
    const char* Title; // at the start of a line
    const char* Label; // inside a sentence
    const char* Unit;
};

QuantityText TextOf(ShotQuantity quantity) {
    switch (quantity) {
    case ShotQuantity::Velocity:
        return {"Rychlost střely", "rychlost střely", "m/s"};
    case ShotQuantity::Energy:
        return {"Energie střely", "energie střely", "J"};
    case ShotQuantity::Efficiency:
        break;
    }
    return {"Účinnost", "účinnost", "%"};
}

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

} // namespace

BisectionResult Bisect(const QuantityAt& f, double low, double high, double target) {
    using Outcome = BisectionResult::Outcome;
    std::string message;
    const auto failed = [&](double input) {
        return BisectionResult{Outcome::ShotFailed, input, 0, 0, 0, message};
    };
    const auto found = [](double input, double value) {
        BisectionResult result;
        result.Input = input;
        result.Value = value;
        return result;
    };

    const std::optional<double> lowValue = f(low, message);
    if (!lowValue) return failed(low);
    const std::optional<double> highValue = f(high, message);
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
        const std::optional<double> vm = f(m, message);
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
    std::string message;
    const auto evaluate = [&](double x) {
        const std::optional<double> value = f(x, message);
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

int ExecuteSolve(const CliOptions& options, CliPresenter& presenter) {
    std::vector<std::string> out;
    const bool finished = RunHandler([&] {
        const LoadedParameters loaded = LoadGun(options.InputFile, options.Overrides, presenter);
        const WeaponInputs base = ConvertLoadedInputs(loaded);
        const VaryRange& vary = options.Vary[0];
        const std::string name = InputFieldNames[vary.Field];
        const SolveGoal goal = *options.Goal;
        const QuantityText quantity = TextOf(goal.Quantity);
        const double low = std::min(vary.From, vary.To), high = std::max(vary.From, vary.To);

        ShotRunner runner;
        WeaponInputs inputs = base;
        const QuantityAt f = [&](double x, std::string& message) -> std::optional<double> {
            inputs.*InputFieldMembers[vary.Field] = x;
            const BatchShot shot = runner.Run(inputs);
            if (!shot.Completed) {
                message = shot.Message;
                return std::nullopt;
            }
            return QuantityOf(shot, goal.Quantity);
        };
        // A shot the search cannot do without ends the command with its own message.
        const auto failAt = [&](double x, const std::string& message) {
            presenter.SetSubject(options.InputFile.string() + ": " + name + " = " + FieldTextOf(x));
            ShowErrorAndAbort(message);
        };

        double answer = 0;
        std::string note;
        std::string warning;
        if (!goal.Maximize) {
            const BisectionResult result = Bisect(f, vary.From, vary.To, goal.Target);
            if (result.Result == BisectionResult::Outcome::ShotFailed) failAt(result.Input, result.Message);
            if (result.Result == BisectionResult::Outcome::NoSignChange)
                ShowErrorAndAbort("V intervalu " + name + " = " + FloatToStr(vary.From, '.') + " až " +
                                  FloatToStr(vary.To, '.') + " cíl nenalezen: " + quantity.Label +
                                  " je tam " + FormatFixed(result.LowValue, 0, 2) + " až " +
                                  FormatFixed(result.HighValue, 0, 2) + " " + quantity.Unit + ", cíl " +
                                  FloatToStr(goal.Target, '.') + " " + quantity.Unit + " leží mimo.");
            answer = result.Input;
            note = " (cíl " + FloatToStr(goal.Target, '.') + " " + quantity.Unit + ")";
            if (std::abs(result.Value - goal.Target) > std::abs(goal.Target) * 1e-4)
                warning = " Cíl leží ve skoku výsledku (výpočet s pevným krokem): těsně vedle, při " + name +
                          " = " + FieldTextOf(result.OtherInput) + ", je " + quantity.Label + " " +
                          FormatFixed(result.OtherValue, 0, 4) + " " + quantity.Unit +
                          ". Menší krok výpočtu skok zmenší.";
        } else {
            const std::vector<double> grid = GridValues({vary.Field, low, high, CoarseGridPoints});
            BatchPlan plan{base, {vary.Field}, grid};
            const std::vector<BatchShot> shots = RunShotBatch(plan, DefaultJobCount());
            std::vector<std::optional<double>> values;
            for (const BatchShot& shot : shots)
                values.push_back(shot.Completed ? std::optional(QuantityOf(shot, goal.Quantity))
                                                : std::nullopt);
            const std::optional<MaximumResult> best = GoldenSectionMaximum(f, grid, values);
            if (!best) failAt(grid[0], shots[0].Message);
            answer = best->Input;
            note = " (nejvyšší v intervalu " + FloatToStr(low, '.') + " až " + FloatToStr(high, '.') + ")";
            const double edge = (high - low) / (CoarseGridPoints - 1);
            if (answer - low < edge || high - answer < edge)
                warning = " Nejvyšší hodnota leží u kraje intervalu; maximum může být i za ním.";
        }

        // The answer's shot as a single run of the same texts gives it.
        LoadedParameters chosen = loaded;
        chosen.Fields[vary.Field] = FieldTextOf(answer);
        auto parameters = std::make_unique<ModelParameters>();
        auto history = std::make_unique<ShotHistory>();
        ShotSummary summary;
        const SummaryLines lines = Calculate(chosen.Fields, '.', *parameters, *history, summary);
        BatchShot shot;
        shot.Summary = summary;
        shot.MuzzleVelocity = MuzzleVelocity(*history);
        shot.Details = ComputeShotDetails(ConvertLoadedInputs(chosen), *history, summary);

        out.push_back(" " + name + " = " + chosen.Fields[vary.Field]);
        out.push_back(" " + std::string(quantity.Title) + ": " +
                      FormatFixed(QuantityOf(shot, goal.Quantity), 0, 4) + " " + quantity.Unit + note);
        if (!warning.empty()) out.push_back(warning);
        out.insert(out.end(), lines.begin(), lines.end());
    });
    if (!finished) return ExitFailure;
    for (const std::string& line : out) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }
    return ExitSuccess;
}

} // namespace ferolka::cli

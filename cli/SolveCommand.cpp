#include "cli/SolveCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "analysis/BatchRunner.h"
#include "analysis/Solvers.h"
#include "analysis/SweepGrid.h"
#include "cli/ExitCodes.h"
#include "cli/LoadedGun.h"
#include "engine/Calculation.h"
#include "engine/InputFields.h"
#include "frontend/CommandBoundary.h"
#include "frontend/MessageCatalogue.h"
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

} // namespace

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
        const QuantityAt f = [&](double x, ShotOutcome& failure) -> std::optional<double> {
            inputs.*InputFieldMembers[vary.Field] = x;
            const BatchShot shot = runner.Run(inputs);
            if (!shot.Completed()) {
                failure = shot.Outcome;
                return std::nullopt;
            }
            return QuantityOf(shot, goal.Quantity);
        };
        // A shot the search cannot do without ends the command with its own message.
        const auto failAt = [&](double x, const ShotOutcome& failure) {
            presenter.SetSubject(options.InputFile.string() + ": " + name + " = " + FieldTextOf(x));
            ShowErrorAndAbort(OutcomeText(failure));
        };

        double answer = 0;
        std::string note;
        std::string warning;
        if (!goal.Maximize) {
            const BisectionResult result = Bisect(f, vary.From, vary.To, goal.Target);
            if (result.Result == BisectionResult::Outcome::ShotFailed) failAt(result.Input, result.Failure);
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
                values.push_back(shot.Completed() ? std::optional(QuantityOf(shot, goal.Quantity))
                                                  : std::nullopt);
            const std::optional<MaximumResult> best = GoldenSectionMaximum(f, grid, values);
            if (!best) failAt(grid[0], shots[0].Outcome);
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
        Require(Calculate(chosen.Fields, '.', *parameters, *history, summary));
        const SummaryLines lines = FormatSummaryLines(*history, summary);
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

#include "cli/SolveCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "analysis/BatchRunner.h"
#include "analysis/InputSearch.h"
#include "cli/ExitCodes.h"
#include "cli/LoadedGun.h"
#include "engine/Calculation.h"
#include "engine/InputFields.h"
#include "frontend/CommandBoundary.h"
#include "frontend/MessageCatalogue.h"
#include "platform/NumberText.h"

namespace ferolka::cli {

namespace {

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

        const InputSearchResult result =
            SearchInput(base, vary.Field, vary.From, vary.To, goal.Quantity,
                        goal.Maximize ? std::nullopt : std::optional(goal.Target), DefaultJobCount());
        if (result.Result == InputSearchResult::Outcome::ShotFailed) {
            // A shot the search cannot do without ends the command with its own message.
            presenter.SetSubject(options.InputFile.string() + ": " + name + " = " +
                                 FieldTextOf(result.Input));
            ShowErrorAndAbort(OutcomeText(result.Failure));
        }
        if (result.Result == InputSearchResult::Outcome::NoSignChange)
            ShowErrorAndAbort("V intervalu " + name + " = " + FloatToStr(vary.From, '.') + " až " +
                              FloatToStr(vary.To, '.') + " cíl nenalezen: " + quantity.Label + " je tam " +
                              FormatFixed(result.LowValue, 0, 2) + " až " +
                              FormatFixed(result.HighValue, 0, 2) + " " + quantity.Unit + ", cíl " +
                              FloatToStr(goal.Target, '.') + " " + quantity.Unit + " leží mimo.");
        const double answer = result.Input;
        std::string note, warning;
        if (!goal.Maximize) {
            note = " (cíl " + FloatToStr(goal.Target, '.') + " " + quantity.Unit + ")";
            if (result.AcrossJumpInput)
                warning = " Cíl leží ve skoku výsledku (výpočet s pevným krokem): těsně vedle, při " + name +
                          " = " + FieldTextOf(*result.AcrossJumpInput) + ", je " + quantity.Label + " " +
                          FormatFixed(result.AcrossJumpValue, 0, 4) + " " + quantity.Unit +
                          ". Menší krok výpočtu skok zmenší.";
        } else {
            note = " (nejvyšší v intervalu " + FloatToStr(low, '.') + " až " + FloatToStr(high, '.') + ")";
            if (result.NearAnEnd)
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

/*
 * Looks for the value of one gun input at which the shot reaches a goal, and packs the outcome for
 * the page as a sentence, a curve and the text to write back into the gun's field. TargetCommand
 * reads the notebook and the gun, runs the search, then fires a separate batch over the same
 * interval, so the curve is drawn even when the search finds nothing. Both stages report on one
 * progress scale. Nothing is kept between calls: the goal, the interval and the gun come with the
 * call.
 */
#include "web/core/TargetCommands.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/InputSearch.h"
#include "analysis/SweepGrid.h"
#include "engine/InputFields.h"
#include "frontend/InputLabels.h"
#include "frontend/SweepTexts.h"
#include "frontend/TargetTexts.h"
#include "graph/ChartAxis.h"
#include "platform/NumberText.h"
#include "web/core/PageBatch.h"
#include "web/core/PageTexts.h"
#include "web/core/SessionCommands.h"
#include "web/core/TuningSettings.h"

namespace ferolka::web {

namespace {

// The page finds a text by its key, so a key is part of the contract with it. A key ending in "On"
// holds the label of a goal's switch, and its partner without the ending ("energyOn" and "energy")
// the fuller name of the field beside it.
constexpr std::array TargetPageTexts = {
    PageText{"input", TextToTranslate("TargetTab", "&Parametr:")},
    PageText{"from", TextToTranslate("TargetTab", "&Od:")},
    PageText{"to", TextToTranslate("TargetTab", "&Do:")},
    PageText{"goal", TextToTranslate("TargetTab", "Cíl")},
    PageText{"energyOn", TextToTranslate("TargetTab", "&Energie [J]:")},
    PageText{"energy", TextToTranslate("TargetTab", "Cílová energie [J]")},
    PageText{"velocityOn", TextToTranslate("TargetTab", "R&ychlost [m/s]:")},
    PageText{"velocity", TextToTranslate("TargetTab", "Cílová rychlost [m/s]")},
    PageText{"limitOn", TextToTranslate("TargetTab", "&Zákonný limit s rezervou:")},
    PageText{"margin", TextToTranslate("TargetTab", "Rezerva pod limitem v procentech")},
    PageText{"maximumOn", TextToTranslate("TargetTab", "&Nejvyšší:")},
    PageText{"maximum", TextToTranslate("TargetTab", "Nejvyšší hodnota čeho")},
    PageText{"solve", TextToTranslate("TargetTab", "&Vypočítat")},
    PageText{"apply", TextToTranslate("TargetTab", "Po&užít")},
    PageText{"result", TextToTranslate("TargetTab", "Výsledek hledání")},
    PageText{"chart", TextToTranslate("TargetTab", "Graf hledání")},
    PageText{"description",
             TextToTranslate("TargetTab", "Hledaný výsledek v závislosti na parametru v zadaném "
                                          "intervalu, vodorovná čára cíl, svislá čárkovaná čára "
                                          "nalezená hodnota.")},
};

} // namespace

PageTextGroup TargetTexts() {
    return {"target", "TargetTab", TargetPageTexts};
}

Json TargetSettingsCommand(const PageCall& call) {
    return TuningSettingsAnswer(call, TuningPart::Target);
}

Json TargetCommand(const PageCall& call) {
    const auto [notebook, gun] = ReadTuningRun(call, TuningPart::Target);
    const TargetRequest& request = notebook.Target;
    const char separator = call.DecimalSeparator;
    const TargetAim aim = AimOf(request, notebook.LegalLimitJ, separator);
    const int field = request.Input;

    // The search counts as one step of the progress, the curve's shots as one each.
    const double total = TargetCurvePoints + 1;
    call.Progress(0, total);
    const InputSearchResult result =
        SearchInput(gun.Inputs, field, request.From, request.To, aim.Quantity, aim.Target, DefaultJobCount());
    call.Progress(1, total);
    // The batch is given 1 as its starting step because the search has already used that one; with
    // N curve points the total is N + 1.
    const BatchPlan plan = SweepPlan(gun.Inputs, {{field, request.From, request.To, TargetCurvePoints}});
    const std::vector<BatchShot> shots = RunPageBatch(plan, call.Progress, 1, total);

    const bool found = result.Result == InputSearchResult::Outcome::Found;
    BatchShot answerShot;
    // The found value is fired once more on a copy of the gun, because the answer's text needs the
    // whole shot and not just the input. Without a find, answerShot stays default-made and the
    // text is worded from the outcome in result.
    if (found) {
        WeaponInputs inputs = gun.Inputs;
        inputs.*InputFieldMembers[field] = result.Input;
        answerShot = ShotRunner().Run(inputs);
    }
    Json ys = Json::array();
    // The bounds start inverted, so low <= high holds only after a shot has completed; targetNear
    // relies on that to stay false for a curve with no points.
    double low = INFINITY, high = -INFINITY;
    for (const BatchShot& shot : shots) {
        // An unfinished shot leaves a null in its place, which keeps y the same length as
        // plan.Values and so pairs each result with its own x.
        if (!shot.Completed()) {
            ys.push_back(nullptr);
            continue;
        }
        const double y = QuantityOf(shot, aim.Quantity);
        ys.push_back(y);
        low = std::min(low, y), high = std::max(high, y);
    }
    // A goal without a fixed number leaves aim.Target empty: target is then null, its text is
    // empty and targetNear is false. The marker depends on the search alone, so a target line can
    // appear without a marker.
    Json curve = {{"x", plan.Values},
                  {"y", std::move(ys)},
                  {"xTitle", InputLabel(field)},
                  {"yTitle", SweepOutputTitle(OutputOf(aim.Quantity))},
                  {"target", aim.Target ? Json(*aim.Target) : Json(nullptr)},
                  {"targetText", aim.Target ? TargetLineText(aim.Quantity, *aim.Target, separator) : ""},
                  {"targetNear", aim.Target && low <= high && LimitIsNear(low, high, *aim.Target)},
                  {"marker", found ? Json(result.Input) : Json(nullptr)}};
    Json answer = {
        {"settings", NotebookObject(notebook)["target"]},
        {"text", TargetAnswerText(aim, result, field, request.From, request.To, answerShot, separator)},
        {"curve", std::move(curve)}};
    // "Použít" writes the exact value, in the shortest text that reads back as it.
    if (found)
        answer["apply"] = {{"key", InputFieldNames[field]},
                           {"field", field},
                           {"text", ShortestRoundTrip(result.Input, separator)}};
    return answer;
}

} // namespace ferolka::web

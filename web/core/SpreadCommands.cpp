/*
 * Runs the shot-to-shot spread of the session's gun for the page. SpreadFieldsCommand turns the
 * notebook's spread settings into texts, SpreadSettingsCommand reads edited texts back into a copy
 * of the notebook, and SpreadCommand fires the series from what the notebook then holds. The page
 * must therefore send on the notebook it got from the settings command for its edits to count. All
 * three work from the call alone and keep nothing afterwards; the lists of deviations run by input
 * field number throughout.
 */
#include "web/core/SpreadCommands.h"

#include <algorithm>
#include <array>

#include "analysis/Histogram.h"
#include "analysis/Spread.h"
#include "analysis/Statistics.h"
#include "engine/InputFields.h"
#include "frontend/ChronographTexts.h"
#include "frontend/CommandBoundary.h"
#include "frontend/InputLabels.h"
#include "frontend/ShownPrecision.h"
#include "platform/NumberText.h"
#include "web/core/PageBatch.h"
#include "web/core/PageTexts.h"
#include "web/core/SessionCommands.h"

namespace ferolka::web {
namespace {

constexpr std::array SpreadPageTexts = {
    PageText{"deviations", TextToTranslate("SpreadTab", "&Směrodatné odchylky parametrů [%]:")},
    PageText{"shots", TextToTranslate("SpreadTab", "Počet &výstřelů:")},
    PageText{"seed", TextToTranslate("SpreadTab", "S&emínko:")},
    PageText{"run", TextToTranslate("SpreadTab", "Vys&třelit sérii")},
    PageText{"figures", TextToTranslate("SpreadTab", "Statistika série")},
    PageText{"overLimit", TextToTranslate("SpreadTab", "Podíl výstřelů nad limitem")},
    PageText{"chart", TextToTranslate("SpreadTab", "Histogram rychlostí")},
};

// The tab's texts the window's code gives (the tuning window's context).
constexpr std::array SpreadWindowPageTexts = {
    PageText{"title", TextToTranslate("Tladeni", "Rozptyl")},
    PageText{"hint", TextToTranslate("Tladeni",
                                     "Zadejte směrodatné odchylky parametrů a stiskněte „Vystřelit sérii“.")},
    PageText{"parameter", TextToTranslate("Tladeni", "Parametr")},
    PageText{"deviation", TextToTranslate("Tladeni", "Sm. odchylka")},
};

// Callers may index the result up to size without further checks. It is a reference into the
// call's arguments, so it lasts no longer than they do.
const Json& ListArgument(const PageCall& call, std::string_view name, std::size_t size) {
    const auto found = call.Arguments.find(name);
    if (found == call.Arguments.end() || !found->is_array() || found->size() != size)
        ShowErrorAndAbort("wrong argument \"" + std::string(name) + "\"");
    return *found;
}

// A spin box's reading of text: the old value when it is no number, the nearest bound when out.
double SpinValue(const Json& text, double old, double low, double high, char separator) {
    // Only strings are read: a JSON number, or the null passed for a missing value, keeps the old
    // one.
    if (!text.is_string()) return old;
    const NumberReading number = ReadNumber(text.get<std::string>(), separator);
    // With bounds 0 and 100, "150" gives 100 and "-3" gives 0.
    return number.Ok() ? std::clamp(number.Value, low, high) : old;
}

std::string NumberText(double value, int decimals, char separator) {
    return CellText(FixedCell(value, decimals), separator);
}

Json Texts(const CellRows& rows, char separator) {
    Json texts = Json::array();
    for (const std::vector<std::string>& row : CellTexts(rows, separator))
        texts.push_back(row);
    return texts;
}

} // namespace

PageTextGroup SpreadTexts() {
    return {"spread", "SpreadTab", SpreadPageTexts};
}

// These texts are marked with another context than the group above, and a group carries only one
// context, hence the second group.
PageTextGroup SpreadWindowTexts() {
    return {"spread-window", "Tladeni", SpreadWindowPageTexts};
}

Json SpreadFieldsCommand(const PageCall& call) {
    const SpreadRequest spread = NotebookArgument(call).Spread;
    Json labels = Json::array(), deviations = Json::array();
    for (int i = 0; i < InputFieldCount; ++i) {
        labels.push_back(std::string(InputLabel(i)));
        deviations.push_back(NumberText(spread.StandardDeviationsPct[i], 2, call.DecimalSeparator));
    }
    return {{"labels", std::move(labels)},
            {"deviations", std::move(deviations)},
            {"shots", std::to_string(spread.Shots)},
            {"seed", std::to_string(spread.Seed)}};
}

Json SpreadSettingsCommand(const PageCall& call) {
    // A copy is edited and returned; the call's own notebook stays as sent.
    Notebook notebook = NotebookArgument(call);
    SpreadRequest& spread = notebook.Spread;
    const char separator = call.DecimalSeparator;
    const Json& deviations = ListArgument(call, "deviations", InputFieldCount);
    for (int i = 0; i < InputFieldCount; ++i)
        spread.StandardDeviationsPct[i] =
            SpinValue(deviations[i], spread.StandardDeviationsPct[i], 0, MostStandardDeviationPct, separator);
    // Whole numbers, as the spin boxes hold them.
    spread.Shots = static_cast<int>(
        SpinValue(call.Arguments.value("shots", Json()), spread.Shots, MinSpreadShots, MostSpreadShots, '.'));
    // The cast drops a fraction after the clamp, so "12.7" is stored as 12. The seed travels
    // through a double, which holds whole numbers exactly up to 2 to the 53rd power.
    spread.Seed = static_cast<std::int64_t>(SpinValue(call.Arguments.value("seed", Json()),
                                                      static_cast<double>(spread.Seed), 0,
                                                      static_cast<double>(MostSpreadSeed), '.'));
    return {{"notebook", NotebookObject(notebook)}};
}

Json SpreadCommand(const PageCall& call) {
    const Notebook notebook = NotebookArgument(call);
    const TunedGun gun = SessionGun(call, notebook);
    // A parameter with a zero deviation is left out of the scatter list; with none left in it the
    // command ends before a shot is fired.
    std::vector<InputScatter> scatter;
    for (int i = 0; i < InputFieldCount; ++i)
        if (notebook.Spread.StandardDeviationsPct[i] > 0)
            scatter.push_back({i, notebook.Spread.StandardDeviationsPct[i]});
    if (scatter.empty())
        ShowErrorAndAbort(Translate("Tladeni", "Zadejte směrodatnou odchylku aspoň u jednoho parametru."));
    const BatchPlan plan = SpreadPlan(gun.Inputs, scatter, notebook.Spread.Shots,
                                      static_cast<std::uint64_t>(notebook.Spread.Seed));
    const std::vector<BatchShot> shots =
        RunPageBatch(plan, call.Progress, 0, static_cast<double>(plan.ShotCount()));

    // Shots that did not complete have no place in the histogram or the figures, so both lists can
    // be shorter than the series, or empty. ShareOverEnergyLimit below gets the full list of shots
    // instead.
    std::vector<double> velocities, energies;
    for (const BatchShot& shot : shots)
        if (shot.Completed()) {
            velocities.push_back(shot.MuzzleVelocity);
            energies.push_back(shot.Summary.MuzzleEnergy);
        }
    const HistogramBins bins = SpreadHistogram(velocities);
    const ChronographFigures energy = Chronograph(energies);
    // The first row holds the column titles: the answer sends rows[0] as the header and the rest
    // as the table, so at least that row has to be there.
    const Json rows = Texts(ChronographRows(Chronograph(velocities), &energy), call.DecimalSeparator);
    // Counted against the legal limit, a separate notebook value from the energy ceiling the gun
    // is held to during the run.
    const OverLimitShare over = ShareOverEnergyLimit(shots, notebook.LegalLimitJ);
    return {{"histogram", {{"from", bins.From}, {"width", bins.Width}, {"counts", bins.Counts}}},
            {"xTitle", std::string(Translate("Tladeni", "Rychlost střely [m/s]"))},
            {"yTitle", std::string(Translate("Tladeni", "Výstřelů"))},
            {"header", rows[0]},
            {"rows", Json(rows.begin() + 1, rows.end())},
            {"overLimit",
             FillIn(Translate("Tladeni", "Nad %1 J: %2 z %3 (%4 %)"),
                    {FloatToStr(notebook.LegalLimitJ, call.DecimalSeparator), std::to_string(over.Over),
                     std::to_string(over.Shots),
                     NumberText(over.Percent(), DecimalsOf(ShownQuantity::Share), call.DecimalSeparator)})}};
}

} // namespace ferolka::web

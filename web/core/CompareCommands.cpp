/*
 * Keeps shots of the session's gun in the notebook and lays them side by side as curves and as a
 * table. A kept shot is stored as the gun's fields and a label, without results, so each
 * comparison calculates every kept shot again under the notebook's present energy ceiling. The
 * first kept shot is the base the others' difference columns refer to. A shot that does not
 * complete keeps its place in the list and the table, but has no curve.
 */
#include "web/core/CompareCommands.h"

#include <array>
#include <memory>

#include "engine/Calculation.h"
#include "frontend/CommandBoundary.h"
#include "frontend/CompareRows.h"
#include "frontend/GunReport.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/ShotAxisTexts.h"
#include "graph/SeriesColours.h"
#include "graph/ShotAxes.h"
#include "platform/TrimmedText.h"
#include "web/core/PageColours.h"
#include "web/core/PageTexts.h"
#include "web/core/SessionCommands.h"

namespace ferolka::web {
namespace {

constexpr std::array ComparePageTexts = {
    PageText{"add", TextToTranslate("CompareTab", "Přidat &výstřel")},
    PageText{"shots", TextToTranslate("CompareTab", "Porovnávané výstřely")},
    PageText{"label", TextToTranslate("CompareTab", "Označ&ení:")},
    PageText{"labelName", TextToTranslate("CompareTab", "Označení vybraného výstřelu")},
    PageText{"remove", TextToTranslate("CompareTab", "&Odebrat")},
    PageText{"clear", TextToTranslate("CompareTab", "Vymazat v&še")},
    PageText{"axisX", TextToTranslate("CompareTab", "Osa &X:")},
    PageText{"axisY", TextToTranslate("CompareTab", "Osa &Y:")},
    PageText{"chart", TextToTranslate("CompareTab", "Graf porovnání")},
    PageText{"table", TextToTranslate("CompareTab", "Tabulka porovnání")},
};

// The tab's texts the window's code gives (the tuning window's context).
constexpr std::array CompareWindowPageTexts = {
    PageText{"title", TextToTranslate("Tladeni", "Porovnání")},
    PageText{"hint", TextToTranslate("Tladeni", "Přidejte výstřel zbraně, kterou jmenuje lišta nahoře, "
                                                "tlačítkem „Přidat výstřel“; porovnat lze až čtyři.")},
};

// How the chart's description names each shot's colour, in SlotColours' order.
constexpr std::array<const char*, ColouredSlots> ColourNames = {
    TextToTranslate("Tladeni", "%1 červeně"), TextToTranslate("Tladeni", "%1 modře"),
    TextToTranslate("Tladeni", "%1 černě"), TextToTranslate("Tladeni", "%1 zeleně")};

// One shot's results. Side goes on to the table and outlives the loop in CompareCommand, while
// History is needed just until the curves are copied.
struct ComputedShot {
    ShotSideBySide Side;
    std::unique_ptr<ShotHistory> History;
};

// A kept shot computed as "Výpočet" computes it, held to the notebook's energy ceiling.
ComputedShot Compute(const NotebookGun& kept, double energyLimitJ, char separator) {
    // The kept texts are brought to the call's decimal separator first, because both the
    // calculation and the reading of the inputs below are given that separator.
    const NotebookGun gun{kept.WeaponName, WithSeparator(kept.Fields, separator)};
    auto parameters = std::make_unique<ModelParameters>();
    parameters->EnergyLimit = energyLimitJ;
    ComputedShot shot{{}, std::make_unique<ShotHistory>()};
    const ShotOutcome outcome =
        Calculate(gun.Fields, separator, *parameters, *shot.History, shot.Side.Summary);
    shot.Side.Completed = outcome.Completed();
    // A shot that failed returns here with its inputs, muzzle velocity and details at their
    // defaults. Whoever uses Side has to look at Completed first.
    if (!shot.Side.Completed) return shot;
    shot.Side.Inputs = RequireInputs(gun.Fields, gun.WeaponName, separator);
    // These steps read the history and the summary that Calculate filled, so they must follow it.
    shot.Side.StepCount = shot.History->StepCount;
    shot.Side.MuzzleVelocity = MuzzleVelocity(*shot.History);
    shot.Side.Details = ComputeShotDetails(shot.Side.Inputs, *shot.History, shot.Side.Summary);
    return shot;
}

Json Texts(const std::vector<Cell>& cells, char separator) {
    Json texts = Json::array();
    for (const Cell& cell : cells)
        texts.push_back(CellText(cell, separator));
    return texts;
}

} // namespace

PageTextGroup CompareTexts() {
    return {"compare", "CompareTab", ComparePageTexts};
}

PageTextGroup CompareWindowTexts() {
    return {"compare-window", "Tladeni", CompareWindowPageTexts};
}

Json KeepShotCommand(const PageCall& call) {
    Notebook notebook = NotebookArgument(call);
    const TunedGun gun = SessionGun(call, notebook);
    // The limit is tested before the calculation, so a full list is refused without computing a
    // shot.
    if (notebook.KeptShots.size() >= MostKeptShots)
        ShowErrorAndAbort(Translate("Tladeni", "Porovnat lze nejvýše čtyři výstřely."));
    auto parameters = std::make_unique<ModelParameters>();
    parameters->EnergyLimit = notebook.EnergyLimitJ;
    auto history = std::make_unique<ShotHistory>();
    ShotSummary summary;
    // The shot is calculated to refuse one that fails before it is kept. The history and summary
    // are then dropped, and CompareCommand computes them anew.
    Require(Calculate(gun.Fields, call.DecimalSeparator, *parameters, *history, summary));
    // The labels in use are collected so that one freed by a removal can be given again: with A
    // and C kept, the next shot is B.
    std::vector<std::string> taken;
    for (const NotebookKeptShot& shot : notebook.KeptShots)
        taken.push_back(shot.Label);
    notebook.KeptShots.push_back({notebook.Gun, FreeKeptShotLabel(taken)});
    return {{"notebook", NotebookObject(notebook)}};
}

Json CompareCommand(const PageCall& call) {
    const Notebook notebook = NotebookArgument(call);
    const int x = WholeArgument(call, "x"), y = WholeArgument(call, "y");
    Json axisX = Json::array(), axisY = Json::array();
    for (int i = 0; i < ShotAxisXItems; ++i)
        axisX.push_back(std::string(ShotAxisXTitle(i)));
    for (int i = 0; i < ShotAxisYItems; ++i)
        axisY.push_back(std::string(ShotAxisYTitle(i)));
    // Axis numbers out of range are not an error here: the titles stay empty, and the axis lists
    // and the table are still sent.
    const bool axesChosen = x >= 0 && x < ShotAxisXItems && y >= 0 && y < ShotAxisYItems;
    const std::string yTitle = axesChosen ? std::string(ShotAxisYTitle(y)) : std::string();

    Json shots = Json::array();
    std::vector<std::string> described;
    std::vector<ShotSideBySide> sides;
    Json header = Json::array({""});
    for (std::size_t i = 0; i < notebook.KeptShots.size(); ++i) {
        const NotebookKeptShot& kept = notebook.KeptShots[i];
        ComputedShot shot = Compute(kept.Gun, notebook.EnergyLimitJ, call.DecimalSeparator);
        // The arrays start empty and stay so when the shot did not complete or the pair plots
        // nothing. The page still gets an entry for the shot, with its label and colour.
        Json xs = Json::array(), ys = Json::array();
        const std::optional<HistoryPair> pair =
            shot.Side.Completed ? ChosenHistories(*shot.History, x, y) : std::nullopt;
        if (pair) {
            // The history holds the starting point and one point for each step, hence the + 1: 500
            // steps give 501 points. The values are copied because the history is freed at the end
            // of this pass.
            xs = std::vector<double>(pair->X, pair->X + shot.History->StepCount + 1);
            ys = std::vector<double>(pair->Y, pair->Y + shot.History->StepCount + 1);
        }
        const std::string name(Trimmed(kept.Gun.WeaponName));
        // Colour and wording use the same index, so the legend names the colour drawn. The
        // remainder starts again from the first colour if there are more shots than colours.
        const std::string legend = FillIn(Translate("Tladeni", ColourNames[i % ColouredSlots]), {kept.Label});
        shots.push_back({{"label", kept.Label},
                         {"name", name.empty() ? std::string(Translate("Tladeni", "(bez názvu)")) : name},
                         {"colour", ColourText(SlotColours[i % ColouredSlots])},
                         {"legend", legend},
                         {"x", std::move(xs)},
                         {"y", std::move(ys)}});
        described.push_back(legend);
        header.push_back(kept.Label);
        // Each shot after the first gets a second column, its difference from the first. Shots A,
        // B and C give an empty corner, then A, B, B−A, C, C−A, and the rows from CompareRows have
        // to follow this order.
        if (i > 0) header.push_back(kept.Label + "−" + notebook.KeptShots[0].Label);
        sides.push_back(std::move(shot.Side));
    }
    std::string list;
    for (const std::string& text : described)
        list += (list.empty() ? "" : ", ") + text;
    Json rows = Json::array();
    // With nothing kept there is no first shot to compare with, so CompareRows is not called and
    // the table has no rows.
    if (!sides.empty())
        for (const std::vector<Cell>& row : CompareRows(sides))
            rows.push_back(Texts(row, call.DecimalSeparator));
    return {{"axisX", std::move(axisX)},
            {"axisY", std::move(axisY)},
            {"title", FillIn(Translate("Tladeni", "Porovnání výstřelů: %1"), {yTitle})},
            {"xTitle", axesChosen ? std::string(ShotAxisXTitle(x)) : std::string()},
            {"yTitle", yTitle},
            {"shots", std::move(shots)},
            {"description",
             described.empty()
                 ? std::string()
                 : FillIn(Translate("Tladeni", "Průběhy uložených výstřelů přes sebe: %1."), {list})},
            {"header", std::move(header)},
            {"rows", std::move(rows)}};
}

} // namespace ferolka::web

/*
 * Fires the gun over one or two varied inputs and turns the shots into data ready for drawing.
 * SweepCommand reads the settings and gun through ReadTuningRun, plans and runs the batch, then
 * answers with a table, a slider and either a curve for one input or an energy map for two.
 * SliderShotCommand later fires a single shot for a slider position from the settings sent with
 * its own call, as no sweep is kept between calls. Shots, plan values, map cells and readouts are
 * matched by index, so none of these lists may skip an entry.
 */
#include "web/core/SweepCommands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "analysis/SweepGrid.h"
#include "engine/InputFields.h"
#include "files/NotebookLayout.h"
#include "frontend/CommandBoundary.h"
#include "frontend/InputLabels.h"
#include "frontend/SweepRows.h"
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

constexpr std::array SweepPageTexts = {
    PageText{"input", TextToTranslate("SweepTab", "&Parametr:")},
    PageText{"from", TextToTranslate("SweepTab", "&Od:")},
    PageText{"to", TextToTranslate("SweepTab", "&Do:")},
    PageText{"points", TextToTranslate("SweepTab", "Po&čet bodů:")},
    PageText{"result", TextToTranslate("SweepTab", "&Výsledek:")},
    PageText{"secondOn", TextToTranslate("SweepTab", "Dr&uhý parametr (mapa energie)")},
    PageText{"secondInput", TextToTranslate("SweepTab", "Dru&hý parametr:")},
    PageText{"secondFrom", TextToTranslate("SweepTab", "O&d:")},
    PageText{"secondTo", TextToTranslate("SweepTab", "D&o:")},
    PageText{"secondPoints", TextToTranslate("SweepTab", "Poče&t bodů:")},
    PageText{"run", TextToTranslate("SweepTab", "&Spočítat průběh")},
    PageText{"slider", TextToTranslate("SweepTab", "Posu&vník parametru:")},
    PageText{"shot", TextToTranslate("SweepTab", "Výsledky výstřelu u posuvníku")},
    PageText{"readout", TextToTranslate("SweepTab", "Odečet z grafu")},
    PageText{"chart", TextToTranslate("SweepTab", "Graf závislosti")},
    PageText{"description",
             TextToTranslate("SweepTab", "Výsledek výstřelu v závislosti na zvoleném parametru; "
                                         "mezera znamená výstřel bez výsledku, svislá čárkovaná "
                                         "čára současnou hodnotu.")},
};

constexpr std::array TuningPageTexts = {
    PageText{"sweepTitle", TextToTranslate("Tladeni", "&Závislost")},
    PageText{"targetTitle", TextToTranslate("Tladeni", "&Cíl")},
    PageText{"sweepHint",
             TextToTranslate("Tladeni", "Zvolte parametr a jeho rozsah a stiskněte „Spočítat průběh“.")},
    PageText{"targetHint",
             TextToTranslate("Tladeni", "Zvolte parametr, jeho interval a cíl a stiskněte „Vypočítat“.")},
    PageText{"searching", TextToTranslate("Tladeni", "Hledám…")},
    PageText{"progress", TextToTranslate("Tladeni", "Průběh výpočtu")},
};

constexpr std::array StopPageTexts = {
    PageText{"stop", TextToTranslate("ChronographTab", "Za&stavit")},
};

// The colour as the page's canvas takes it.
std::string Hex(Rgb rgb) {
    // Room for seven characters and the closing zero, which holds while no component exceeds 255:
    // 255, 128, 0 gives #ff8000.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.Red, rgb.Green, rgb.Blue);
    return text;
}

// The shades of the map's colour scale from its top (the highest energy) down.
constexpr int ScaleShades = 64;

// The ticks are chosen in the values' own unit and position then turns each into its place on the
// drawn axis, which lets the same code serve the map's axes and its colour scale. The two lists
// run in parallel.
Json TicksJson(const std::vector<double>& values, double pixels, double pixelsPerTick, char separator,
               const auto& position) {
    const AxisTicks ticks = MapTicks(values, pixels, pixelsPerTick);
    Json at = Json::array(), labels = Json::array();
    for (double tick : ticks.Values) {
        at.push_back(position(tick));
        labels.push_back(StepLabel(tick, ticks.Step, separator));
    }
    return {{"at", std::move(at)}, {"labels", std::move(labels)}};
}

// The map's cells area in pixels, as the page lays it out (the ticks' spacing follows it).
std::array<double, 2> MapArea(const PageCall& call) {
    const Json& area = call.Arguments.value("mapArea", Json::array({600, 420}));
    if (!area.is_array() || area.size() != 2 || !area[0].is_number() || !area[1].is_number())
        ShowErrorAndAbort("wrong argument \"mapArea\"");
    // Sizes are held to 40 to 4000 pixels, so 10 by 9000 counts as 40 by 4000; a zero or negative
    // size never reaches the tick spacing.
    return {std::clamp(area[0].get<double>(), 40.0, 4000.0), std::clamp(area[1].get<double>(), 40.0, 4000.0)};
}

// Works out the map's colours, texts and positions ready for drawing. The ranges must be the two
// the plan was made from, and shots the plan's results in its order.
Json MapJson(const PageCall& call, const BatchPlan& plan, const std::vector<VaryRange>& ranges,
             const std::vector<BatchShot>& shots, const TunedGun& gun, double limitJ) {
    const char separator = call.DecimalSeparator;
    const EnergyMapPicture map =
        SweepEnergyMap(ranges, shots, gun.Name, plan.Base.EnergyLimitJ, limitJ, separator);
    const EnergyRange energies = EnergyRangeOf(map);
    Json cells = Json::array(), readouts = Json::array();
    for (std::size_t i = 0; i < map.Cells.size(); ++i) {
        const EnergyCell& cell = map.Cells[i];
        const bool value = cell.Kind == EnergyCell::Value, limit = cell.Kind == EnergyCell::OverLimit;
        // Only a cell with an energy has a place on the scale; the 0 of the others is never used,
        // as fill and ink go by the cell's kind first.
        const double t = value ? energies.Share(cell.Energy) : 0;
        cells.push_back({{"fill", Hex(value   ? EnergyScaleRgb(t)
                                      : limit ? EnergyLimitRgb
                                              : OtherMessageRgb)},
                         {"ink", (value ? WhiteTextOnScale(t) : limit) ? "#ffffff" : "#000000"},
                         {"text", value   ? FixedText(cell.Energy, 2, separator)
                                  : limit ? map.OverLimitMark
                                          : map.OtherMark}});
        // A plan over two inputs holds two values a shot, the first input's before the second's:
        // shot 3 has Values[6] and Values[7].
        readouts.push_back(
            MapCellText(plan.Fields, {plan.Values[i * 2], plan.Values[i * 2 + 1]}, shots[i], separator));
    }
    Json contour = Json::array();
    for (const IsoSegment& s : EnergyContour(map))
        contour.push_back({s.X0, s.Y0, s.X1, s.Y1});
    const auto [width, height] = MapArea(call);
    Json scale = {{"title", map.ScaleTitle}, {"colours", Json::array()}, {"limit", nullptr}};
    // Dividing by 63, one less than the count, makes both ends exact: shade 0 gives 1, shade 21
    // gives two thirds and shade 63 gives 0.
    for (int shade = 0; shade < ScaleShades; ++shade)
        scale["colours"].push_back(Hex(EnergyScaleRgb(1.0 - static_cast<double>(shade) / (ScaleShades - 1))));
    // When Low lies above High there is nothing to scale: "ticks" is left out and "limit" stays
    // null, so the page has to cope with both.
    if (energies.Low <= energies.High) {
        scale["ticks"] = TicksJson({energies.Low, energies.High}, height, 40, separator,
                                   [&](double energy) { return energies.Share(energy); });
        // A limit outside the range has no place on the scale: with energies from 10 to 14, a
        // limit of 16 leaves the mark out.
        if (*map.Limit >= energies.Low && *map.Limit <= energies.High)
            scale["limit"] = energies.Share(*map.Limit);
    }
    Json legend = Json::array();
    if (AnyEnergyCell(map, EnergyCell::OverLimit))
        legend.push_back({{"fill", Hex(EnergyLimitRgb)}, {"text", map.OverLimitLegend}});
    if (AnyEnergyCell(map, EnergyCell::Other))
        legend.push_back({{"fill", Hex(OtherMessageRgb)}, {"text", map.OtherLegend}});
    if (!contour.empty()) legend.push_back({{"line", Hex(ContourRgb)}, {"text", map.LimitLegend}});
    return {
        {"title", map.Title},
        {"xTitle", map.XTitle},
        {"yTitle", map.YTitle},
        {"columns", map.Across.size()},
        {"rows", map.Upwards.size()},
        {"cells", std::move(cells)},
        {"readouts", std::move(readouts)},
        {"contour", std::move(contour)},
        {"contourColour", Hex(ContourRgb)},
        {"xTicks",
         TicksJson(map.Across, width, 80, separator, [&](double x) { return GridPosition(map.Across, x); })},
        {"yTicks", TicksJson(map.Upwards, height, 40, separator,
                             [&](double y) { return GridPosition(map.Upwards, y); })},
        {"scale", std::move(scale)},
        {"legend", std::move(legend)},
        {"description", Translate("Tladeni", "Mapa energie střely v závislosti na dvou parametrech; čára "
                                             "ukazuje limit, klepnutí na buňku vypíše její hodnoty.")},
    };
}

// The slider at position over range, and the shot at value (the position's, or the gun's own
// where the slider is placed at it).
Json SliderJson(const PageCall& call, const TunedGun& gun, const VaryRange& range, int position,
                double value) {
    // Only the copy takes the slider's value; the other inputs stay the gun's, and the shot is
    // fired anew rather than looked up among the sweep's points.
    WeaponInputs inputs = gun.Inputs;
    inputs.*InputFieldMembers[range.Field] = value;
    return {{"position", position},
            {"steps", SliderSteps},
            {"value", value},
            {"text", SliderShotText(range.Field, value, ShotRunner().Run(inputs), call.DecimalSeparator)}};
}

// Sends every result of the same shots at once, so showing another one needs no new run.
// results[k][i] and readouts[k][i] both belong to output k and shot i, whose input value is x[i].
Json CurveJson(const PageCall& call, const BatchPlan& plan, const VaryRange& range,
               const std::vector<BatchShot>& shots, const TunedGun& gun, double limitJ) {
    const char separator = call.DecimalSeparator;
    Json results = Json::array(), titles = Json::array(), readouts = Json::array(),
         descriptions = Json::array();
    for (int output = 0; output < SweepOutputCount; ++output) {
        Json ys = Json::array(), texts = Json::array();
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const std::optional<double> y = SweepOutputOf(shots[i], output);
            // A shot without this result sends null instead of being dropped, which keeps ys as
            // long as x and leaves the gap in the curve.
            ys.push_back(y ? Json(*y) : Json(nullptr));
            texts.push_back(SweepPointText(range.Field, plan.Values[i], shots[i], output, separator));
        }
        results.push_back(std::move(ys));
        readouts.push_back(std::move(texts));
        titles.push_back(SweepOutputTitle(output));
        descriptions.push_back(FillIn(Translate("Tladeni", "%1 v závislosti na parametru %2; mezera znamená "
                                                           "výstřel bez výsledku, svislá čárkovaná čára "
                                                           "současnou hodnotu."),
                                      {SweepOutputTitle(output), InputLabel(range.Field)}));
    }
    const double current = gun.Inputs.*InputFieldMembers[range.Field];
    // Starting with the ends crossed lets the first energy set both. If no shot has an energy, low
    // stays above high and "limitNear" is false without asking LimitIsNear.
    double low = INFINITY, high = -INFINITY;
    for (const BatchShot& shot : shots)
        if (const std::optional<double> energy = SweepOutputOf(shot, Energy))
            low = std::min(low, *energy), high = std::max(high, *energy);
    return {{"x", plan.Values},
            {"xTitle", InputLabel(range.Field)},
            {"results", std::move(results)},
            {"titles", std::move(titles)},
            {"readouts", std::move(readouts)},
            {"descriptions", std::move(descriptions)},
            {"marker", current},
            {"limitResult", static_cast<int>(Energy)},
            {"limit", limitJ},
            {"limitText", LimitLineText(limitJ, separator)},
            {"limitNear", low <= high && LimitIsNear(low, high, limitJ)}};
}

} // namespace

PageTextGroup SweepTexts() {
    return {"sweep", "SweepTab", SweepPageTexts};
}

PageTextGroup TuningTexts() {
    return {"tuning", "Tladeni", TuningPageTexts};
}

// Its text is marked with the ChronographTab context, and a group carries a single context, so it
// cannot join either group above.
PageTextGroup StopTexts() {
    return {"stop", "ChronographTab", StopPageTexts};
}

Json TuningChoicesCommand(const PageCall&) {
    Json inputs = Json::array(), results = Json::array(), maxima = Json::array();
    for (int field = 0; field < InputFieldCount; ++field)
        inputs.push_back({{"key", InputFieldNames[field]}, {"label", InputLabel(field)}});
    for (int output = 0; output < SweepOutputCount; ++output)
        results.push_back({{"key", notebook::SweepResultNames[output]}, {"title", SweepOutputTitle(output)}});
    // The loop number picks the key and, cast, is the maximum itself, so TargetMaximumNames must
    // keep the enum's order.
    for (int maximum = 0; maximum < TargetMaximumCount; ++maximum)
        maxima.push_back({{"key", notebook::TargetMaximumNames[maximum]},
                          {"text", TargetMaximumText(static_cast<TargetMaximum>(maximum))}});
    return {{"inputs", std::move(inputs)}, {"results", std::move(results)}, {"maxima", std::move(maxima)}};
}

Json SweepSettingsCommand(const PageCall& call) {
    return TuningSettingsAnswer(call, TuningPart::Sweep);
}

Json SweepCommand(const PageCall& call) {
    const auto [notebook, gun] = ReadTuningRun(call, TuningPart::Sweep);
    const SweepRequest& request = notebook.Sweep;
    // The first input's range has to come first: MapJson reads the plan's values in that order and
    // the slider works on ranges[0].
    std::vector<VaryRange> ranges = {{request.Input, request.From, request.To, request.Points}};
    if (request.SecondOn)
        ranges.push_back({request.SecondInput, request.SecondFrom, request.SecondTo, request.SecondPoints});
    const BatchPlan plan = SweepPlan(gun.Inputs, ranges);
    const double total = static_cast<double>(plan.ShotCount());
    // Reported before the first shot, so the page knows the total from the start.
    call.Progress(0, total);
    const std::vector<BatchShot> shots = RunPageBatch(plan, call.Progress, 0, total);

    std::vector<std::string> labels;
    for (int field : plan.Fields)
        labels.emplace_back(InputLabel(field));
    Json answer = {{"settings", NotebookObject(notebook)["sweep"]},
                   {"rows", CellTexts(SweepRows(plan, shots, labels, ""), call.DecimalSeparator)}};
    // The slider over the first input, at the gun's value.
    const double current = gun.Inputs.*InputFieldMembers[ranges[0].Field];
    // The position is a whole step, while the shot is fired at the exact current value, so the
    // text describes the gun itself even when no step falls on that value.
    answer["slider"] =
        SliderJson(call, gun, ranges[0], SliderPosition(ranges[0], current, SliderSteps), current);
    // An answer has either "map" or "curve", never both, and CurveJson can rely on a single plan
    // value for each shot.
    if (ranges.size() == 2)
        answer["map"] = MapJson(call, plan, ranges, shots, gun, notebook.LegalLimitJ);
    else
        answer["curve"] = CurveJson(call, plan, ranges[0], shots, gun, notebook.LegalLimitJ);
    return answer;
}

Json SliderShotCommand(const PageCall& call) {
    const int position = WholeArgument(call, "position");
    // Both ends are valid, which makes SliderSteps + 1 positions in all.
    if (position < 0 || position > SliderSteps) ShowErrorAndAbort("wrong argument \"position\"");
    const auto [notebook, gun] = ReadTuningRun(call, TuningPart::Sweep);
    const SweepRequest& request = notebook.Sweep;
    // Just the first input has a slider. After a map run the second input is therefore left at the
    // gun's own value, not at any of the map's.
    const VaryRange range{request.Input, request.From, request.To, request.Points};
    return SliderJson(call, gun, range, position, SliderValue(range, position, SliderSteps));
}

} // namespace ferolka::web

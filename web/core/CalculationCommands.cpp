#include "web/core/CalculationCommands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "analysis/ShotDetails.h"
#include "engine/Calculation.h"
#include "engine/InputFields.h"
#include "files/ParameterLoader.h"
#include "files/ReportWriter.h"
#include "frontend/CommandBoundary.h"
#include "frontend/DetailLines.h"
#include "frontend/EnergyCeiling.h"
#include "frontend/FieldAtFault.h"
#include "frontend/InputLabels.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/ShotAxisTexts.h"
#include "graph/AxisReadout.h"
#include "graph/ChartAxis.h"
#include "graph/ShotAxes.h"
#include "platform/NumberText.h"
#include "web/core/PageTexts.h"

namespace ferolka::web {
namespace {

// The last completed shot, which the save command writes, as the window keeps it.
struct LastShot {
    ShotSummary Summary;
    double MuzzleVelocity = 0;
    bool Calculated = false;
};
LastShot& TheLastShot() {
    static LastShot shot;
    return shot;
}

Json Series(const double (&values)[HistoryCapacity], int count) {
    return Json(std::vector<double>(values, values + count));
}

// The ranges the window's plot shows each pair in before a zoom (graph/GraphScale.h's AutoScale),
// [x0, x1, y0, y1] by the same [X item][Y item] as "plotted".
Json AutoRanges(const Json& histories) {
    Json ranges = Json::array();
    for (const Json& xs : histories["x"]) {
        Json row = Json::array();
        for (const Json& ys : histories["y"]) {
            double xMin = 1e20, yMin = 1e20, xMax = 1e-20, yMax = 1e-20;
            for (std::size_t i = 0; i < xs.size(); ++i) {
                const double x = xs[i], y = ys[i];
                xMin = std::min(xMin, x), xMax = std::max(xMax, x);
                yMin = std::min(yMin, y), yMax = std::max(yMax, y);
            }
            const PlotRange range = AutoScaledRange(xMin, xMax, yMin, yMax);
            row.push_back(Json::array({range.XMin, range.XMax, range.YMin, range.YMax}));
        }
        ranges.push_back(std::move(row));
    }
    return ranges;
}

constexpr std::array CalculationPageTexts = {
    PageText{"title", TextToTranslate("Tvstup", "Vnitřní balistika Ferolka - Hvozdan 2007")},
    PageText{"name", TextToTranslate("Tvstup", " Název")},
    PageText{"load", TextToTranslate("Tvstup", "Načti")},
    PageText{"calculate", TextToTranslate("Tvstup", "Výpočet")},
    PageText{"save", TextToTranslate("Tvstup", "Ulož")},
    PageText{"position", TextToTranslate("Tvstup", "Poloha v grafu X, Y")},
    PageText{"positionX", TextToTranslate("Tvstup", "Poloha v grafu X")},
    PageText{"positionY", TextToTranslate("Tvstup", "Poloha v grafu Y")},
    PageText{"limit", TextToTranslate("Tvstup", "Limit energie")},
    PageText{"limitAction", TextToTranslate("Tvstup", "Limit…")},
    PageText{"limitHint",
             TextToTranslate("Tvstup", "Limit energie střely, nad kterým výpočet výstřel zastaví")},
    PageText{"limitPrompt",
             TextToTranslate(
                 "Tvstup",
                 "Výstřel, při kterém energie střely v hlavni přesáhne limit, skončí hlášením.\nLimit [J]:")},
    PageText{"inputs", TextToTranslate("Tvstup", "Vstupní parametry")},
    PageText{"axisY", TextToTranslate("Tvstup", "Osa Y")},
    PageText{"axisX", TextToTranslate("Tvstup", "Osa X")},
    PageText{"result", TextToTranslate("Tvstup", "Výsledek výpočtu:")},
    PageText{"clear", TextToTranslate("Tvstup", "Vymaž")},
    PageText{"converter", TextToTranslate("Tvstup", "Převody jednotek")},
    PageText{"spring", TextToTranslate("Tvstup", "Výpočet pružiny")},
    PageText{"pelletAction", TextToTranslate("Tvstup", "Střela z katalogu…")},
};

// The window's labels of the sixteen fields, in its order.
constexpr std::array<const char*, InputFieldCount> FieldLabels = {
    TextToTranslate("Tvstup", "Ráže:"),
    TextToTranslate("Tvstup", "Hmotnost střely:"),
    TextToTranslate("Tvstup", "Délka hlavně:"),
    TextToTranslate("Tvstup", "Koef. odporu:"),
    TextToTranslate("Tvstup", "Počáteční tlak:"),
    TextToTranslate("Tvstup", "Hmotnost pístu:"),
    TextToTranslate("Tvstup", "Průměr pístu:"),
    TextToTranslate("Tvstup", "Koeficient tření:"),
    TextToTranslate("Tvstup", "Tloušťka těsnění:"),
    TextToTranslate("Tvstup", "Hmotnost pružiny:"),
    TextToTranslate("Tvstup", "Minimální síla:"),
    TextToTranslate("Tvstup", "Maximální síla:"),
    TextToTranslate("Tvstup", "Zdvih pružiny:"),
    TextToTranslate("Tvstup", "Adiabatický exponent:"),
    TextToTranslate("Tvstup", "Atmosférický tlak:"),
    TextToTranslate("Tvstup", "Krok výpočtu:"),
};

} // namespace

PageTextGroup CalculationTexts() {
    return {"calculation", "Tvstup", CalculationPageTexts};
}

Json Histories(const ShotHistory& history) {
    const int count = history.StepCount + 1;
    Json x = Json::array({Series(history.Time, count), Series(history.PelletTravel, count)});
    Json y = Json::array({Series(history.PelletVelocity, count), Series(history.PelletTravel, count),
                          Series(history.PistonVelocity, count), Series(history.PistonTravel, count),
                          Series(history.Pressure, count), Series(history.Temperature, count)});
    Json plotted = Json::array();
    for (int xi = 0; xi < ShotAxisXItems; ++xi) {
        Json row = Json::array();
        for (int yi = 0; yi < ShotAxisYItems; ++yi)
            row.push_back(IsPlottedAxisPair(xi, yi));
        plotted.push_back(std::move(row));
    }
    return {{"x", std::move(x)}, {"y", std::move(y)}, {"plotted", std::move(plotted)}};
}

Json CalculationFieldsCommand(const PageCall&) {
    Json fields = Json::array();
    for (int i = 0; i < InputFieldCount; ++i)
        fields.push_back({{"key", std::string(InputFieldNames[i])},
                          {"label", std::string(Translate("Tvstup", FieldLabels[i]))},
                          {"unit", InputNameAndUnit(i).Unit}});
    Json x = Json::array(), y = Json::array();
    for (int i = 0; i < ShotAxisXItems; ++i)
        x.push_back(ShotAxisXText(i));
    for (int i = 0; i < ShotAxisYItems; ++i)
        y.push_back(ShotAxisYText(i));
    return {{"fields", std::move(fields)}, {"axisX", std::move(x)}, {"axisY", std::move(y)}};
}

Json CalculateCommand(const PageCall& call) {
    const FieldTexts fields = FieldsArgument(call);
    auto parameters = std::make_unique<ModelParameters>();
    auto history = std::make_unique<ShotHistory>();
    ShotSummary summary;
    // The ceiling of "Limit energie", which the page keeps as the desktop keeps it in its settings.
    if (call.Arguments.contains("energyLimit"))
        parameters->EnergyLimit = UsableEnergyCeiling(NumberArgument(call, "energyLimit"));
    const ShotOutcome outcome = Calculate(fields, call.DecimalSeparator, *parameters, *history, summary);
    if (!outcome.Completed())
        return {{"message", OutcomeText(outcome)},
                {"field", FieldAtFault(outcome, fields, call.DecimalSeparator)}};
    WeaponInputs inputs = RequireInputs(fields, TextArgument(call, "name"), call.DecimalSeparator);
    TheLastShot() = {summary, MuzzleVelocity(*history), true};
    Json lines = Json::array();
    for (const std::string& line : FormatSummaryLines(*history, summary))
        lines.push_back(line);
    Json histories = Histories(*history);
    histories["ranges"] = AutoRanges(histories);
    return {{"lines", std::move(lines)},
            {"details", FormatDetailLines(ComputeShotDetails(inputs, *history, summary))},
            {"histories", std::move(histories)}};
}

Json LoadReportCommand(const PageCall& call) {
    const LoadResult result = LoadParameters(TextArgument(call, "path"), call.DecimalSeparator);
    if (!result.Loaded()) ShowErrorAndAbort(LoadText(result));
    return {{"name", result.Parameters.Name}, {"fields", result.Parameters.Fields}};
}

Json SaveReportCommand(const PageCall& call) {
    const LastShot& shot = TheLastShot();
    const std::string path = TextArgument(call, "path");
    const SaveResult saved = SaveReport(path, TextArgument(call, "name"), FieldsArgument(call),
                                        call.DecimalSeparator, shot.Summary, shot.MuzzleVelocity);
    Require(saved.Conversion);
    if (!saved.Written) ShowErrorAndAbort(CatalogueText(ReportNotSavedText));
    return {{"path", path}};
}

Json ReadoutCommand(const PageCall& call) {
    const auto text = [&](const char* at, const char* low, const char* high) {
        const double span = std::fabs(NumberArgument(call, high) - NumberArgument(call, low));
        return ReadoutText(NumberArgument(call, at), DecimalsForSpan(span), call.DecimalSeparator);
    };
    return {{"x", text("x", "xLow", "xHigh")}, {"y", text("y", "yLow", "yHigh")}};
}

Json EnergyCeilingCommand(const PageCall& call) {
    double limit = MaxPelletEnergy;
    if (call.Arguments.contains("text")) {
        // As the dialog's spin box takes it: two decimals, held within its range.
        const double typed = RequireNumber(TextArgument(call, "text"), call.DecimalSeparator);
        limit = std::clamp(RoundToDecimals(typed, 2), LeastEnergyCeilingJ, MostEnergyLimit);
    } else if (call.Arguments.contains("saved")) {
        limit = UsableEnergyCeiling(NumberArgument(call, "saved"));
    }
    return {{"limit", limit}, {"text", FixedText(limit, 2, call.DecimalSeparator)}};
}

Json TicksCommand(const PageCall& call) {
    const double low = NumberArgument(call, "low"), high = NumberArgument(call, "high");
    const std::vector<double> ticks = RoundTicks(low, high);
    const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : 1;
    Json labels = Json::array();
    for (double tick : ticks)
        labels.push_back(StepLabel(tick, step, call.DecimalSeparator));
    return {{"ticks", ticks}, {"labels", std::move(labels)}};
}

} // namespace ferolka::web

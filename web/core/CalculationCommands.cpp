#include "web/core/CalculationCommands.h"

#include <array>
#include <memory>

#include "analysis/ShotDetails.h"
#include "engine/Calculation.h"
#include "engine/InputFields.h"
#include "files/ParameterLoader.h"
#include "files/ReportWriter.h"
#include "frontend/CommandBoundary.h"
#include "frontend/DetailLines.h"
#include "frontend/FieldAtFault.h"
#include "frontend/InputLabels.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/ShotAxisTexts.h"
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

constexpr std::array CalculationPageTexts = {
    PageText{"title", TextToTranslate("Tvstup", "Vnitřní balistika Ferolka - Hvozdan 2007")},
    PageText{"name", TextToTranslate("Tvstup", " Název")},
    PageText{"load", TextToTranslate("Tvstup", "Načti")},
    PageText{"calculate", TextToTranslate("Tvstup", "Výpočet")},
    PageText{"save", TextToTranslate("Tvstup", "Ulož")},
    PageText{"position", TextToTranslate("Tvstup", "Poloha v grafu X, Y")},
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
    const ShotOutcome outcome = Calculate(fields, call.DecimalSeparator, *parameters, *history, summary);
    if (!outcome.Completed())
        return {{"message", OutcomeText(outcome)},
                {"field", FieldAtFault(outcome, fields, call.DecimalSeparator)}};
    WeaponInputs inputs = RequireInputs(fields, TextArgument(call, "name"), call.DecimalSeparator);
    TheLastShot() = {summary, MuzzleVelocity(*history), true};
    Json lines = Json::array();
    for (const std::string& line : FormatSummaryLines(*history, summary))
        lines.push_back(line);
    return {{"lines", std::move(lines)},
            {"details", FormatDetailLines(ComputeShotDetails(inputs, *history, summary))},
            {"histories", Histories(*history)}};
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

/*
 * Answers the page's unit converter and spring calculator. Each calculator has one command that
 * tells the page what to show and one that computes from the texts sent back, and the two are tied
 * by order alone: a pair's place in UnitPairs is the number ConvertUnitCommand expects, and
 * SpringForceCommand takes its texts in the order SpringFieldsCommand listed them. No state is
 * kept between calls, and a malformed argument ends the command before anything is computed.
 */
#include "web/core/SideCalculatorCommands.h"

#include <array>
#include <string>

#include "frontend/CommandBoundary.h"
#include "frontend/SpringForce.h"
#include "frontend/UnitConversion.h"
#include "platform/NumberText.h"
#include "web/core/PageTexts.h"

namespace ferolka::web {
namespace {

constexpr std::array ConverterPageTexts = {
    PageText{"title", TextToTranslate("Tprevody", "Převody jednotek")},
};

constexpr std::array SpringPageTexts = {
    PageText{"title", TextToTranslate("Tpruzina", "Výpočet pružiny")},
    PageText{"parameters", TextToTranslate("Tpruzina", "Parametry pružiny")},
    PageText{"wire", TextToTranslate("Tpruzina", "Tloušťka drátu:")},
    PageText{"outerDiameter", TextToTranslate("Tpruzina", "Vnější průměr pružiny:")},
    PageText{"coils", TextToTranslate("Tpruzina", "Počet aktivních závitů:")},
    PageText{"compression", TextToTranslate("Tpruzina", "Stlačení pružiny:")},
    PageText{"modulus", TextToTranslate("Tpruzina", "Modul pružnosti ve smyku:")},
    PageText{"calculate", TextToTranslate("Tpruzina", "Výpočet")},
    PageText{"force", TextToTranslate("Tpruzina", "Síla pružiny [N]:")},
};

// The whole phrase is translated before the units go in, so a language may order them as it likes.
// A translation has to keep both %1 and %2: with one missing, find gives npos and replace throws.
std::string ArrowName(const char* from, const char* to) {
    std::string name(Translate("Tprevody", "Převést %1 na %2"));
    name.replace(name.find("%1"), 2, from);
    name.replace(name.find("%2"), 2, to);
    return name;
}

} // namespace

PageTextGroup ConverterTexts() {
    return {"converter", "Tprevody", ConverterPageTexts};
}

PageTextGroup SpringTexts() {
    return {"spring", "Tpruzina", SpringPageTexts};
}

Json ConverterPairsCommand(const PageCall&) {
    Json pairs = Json::array();
    for (const UnitPair& pair : UnitPairs)
        pairs.push_back({{"quantity", std::string(Translate("Tprevody", pair.Quantity))},
                         {"metric", pair.Metric},
                         {"imperial", pair.Imperial},
                         {"down", ArrowName(pair.Metric, pair.Imperial)},
                         {"up", ArrowName(pair.Imperial, pair.Metric)}});
    return {{"pairs", std::move(pairs)}};
}

Json ConvertUnitCommand(const PageCall& call) {
    const int index = WholeArgument(call, "pair");
    if (index < 0 || index >= int(UnitPairs.size())) ShowErrorAndAbort("wrong argument \"pair\"");
    // A missing value reads as null and is refused like any other non-boolean, so the direction is
    // never assumed.
    const Json& down = call.Arguments.value("down", Json());
    if (!down.is_boolean()) ShowErrorAndAbort("wrong argument \"down\"");
    const UnitPair& pair = UnitPairs[index];
    // Each direction has its own factor in the table; neither is worked out from the other here.
    const double factor = down.get<bool>() ? pair.MetricToImperial : pair.ImperialToMetric;
    return {
        {"text", ConvertUnitText(TextArgument(call, "text"), factor, pair.Decimals, call.DecimalSeparator)}};
}

Json SpringFieldsCommand(const PageCall& call) {
    Json fields = Json::array();
    // SpringUnits is read by the same index, so it needs a unit for each start value, in the same
    // order.
    for (std::size_t i = 0; i < SpringStartValues.size(); ++i)
        fields.push_back(
            {{"unit", SpringUnits[i]}, {"text", FloatToStr(SpringStartValues[i], call.DecimalSeparator)}});
    return {{"fields", std::move(fields)}};
}

Json SpringForceCommand(const PageCall& call) {
    // A missing list reads as an empty one and fails the size check below.
    const Json& fields = call.Arguments.value("fields", Json::array());
    if (!fields.is_array() || fields.size() != SpringStartValues.size())
        ShowErrorAndAbort("wrong argument \"fields\"");
    std::array<double, SpringStartValues.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!fields[i].is_string()) ShowErrorAndAbort("wrong argument \"fields\"");
        values[i] = RequireNumber(fields[i].get<std::string>(), call.DecimalSeparator);
    }
    const double force = SpringForceNewtons(values[0], values[1], values[2], values[3], values[4]);
    return {{"text", FloatToStr(force, call.DecimalSeparator)}};
}

} // namespace ferolka::web

// The whole calculate command on sixteen arbitrary field texts. Input: the first byte chooses the
// decimal separator (even: point, odd: comma); the rest is split at line ends into the texts of
// Edit1 to Edit16 (missing ones are empty). Every outcome is either the seven summary lines with
// finite numbers, or one of the program's messages, with the previous summary left in place.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Calculation.h"
#include "files/ParameterLoader.h"
#include "files/ReportWriter.h"
#include "fuzz/FuzzSupport.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

using namespace ferolka;
using namespace ferolka::fuzz;

namespace {

// A summary no calculation gives: it must survive every failed one.
constexpr ShotSummary PreviousSummary = {-1, -2, -3, -4};
constexpr int PreviousStepCount = 4321;

FieldTexts SplitFields(std::string_view text) {
    FieldTexts fields;
    for (std::string& field : fields) {
        const size_t end = std::min(text.find('\n'), text.size());
        field = std::string(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return fields;
}

bool IsProgramMessage(const std::string& message, const FieldTexts& fields) {
    for (std::string_view known : {InvalidParametersText, StepLimitText, EnergyLimitText,
                                   MuzzleInFirstStepText, std::string_view(InvalidOperationText),
                                   std::string_view(DivisionByZeroText), std::string_view(OverflowText)})
        if (message == known) return true;
    return std::any_of(fields.begin(), fields.end(),
                       [&](const std::string& field) { return message == ConversionMessage(field); });
}

// The number after a summary line's label ("" when the line does not start with it).
std::string NumberAfter(const std::string& line, std::string_view label, std::string_view unit) {
    if (line.compare(0, label.size(), label) != 0) return {};
    if (line.size() < label.size() + unit.size()) return {};
    if (line.compare(line.size() - unit.size(), unit.size(), unit) != 0) return {};
    return line.substr(label.size(), line.size() - label.size() - unit.size());
}

double FiniteNumber(const std::string& text, const char* what) {
    Require(!HasNonFiniteText(text), what, text);
    double value = 0;
    const Outcome outcome = RunCommand([&] { value = StrToFloat(text, '.'); });
    Require(outcome.Finished && std::isfinite(value), what, text);
    return value;
}

void CheckSummaryLines(const SummaryLines& lines, const ShotHistory& history, const ShotSummary& summary) {
    Require(lines[0] == std::string(53, '-'), "the separator line", lines[0]);
    Require(history.StepCount >= 0 && history.StepCount < MaxStepIndex, "a step count within the limit");
    // "%9.0i" writes no digit for a count of 0, as the summary always has.
    const std::string steps = NumberAfter(lines[1], " Počet kroků:        ", " ");
    if (history.StepCount == 0)
        Require(steps == std::string(9, ' '), "the step line", lines[1]);
    else
        Require(FiniteNumber(steps, "the step line") == history.StepCount, "the step line", lines[1]);
    FiniteNumber(NumberAfter(lines[2], " Maximální tlak:      ", "  MPa"), "the pressure line");
    FiniteNumber(NumberAfter(lines[3], " Max. rychlost pístu: ", "  m/s"), "the piston line");
    FiniteNumber(NumberAfter(lines[4], " Max. teplota:         ", "  K"), "the temperature line");
    FiniteNumber(NumberAfter(lines[5], " Rychlost střely:   ", "  m/s"), "the velocity line");
    const double energy =
        FiniteNumber(NumberAfter(lines[6], " Energie střely:      ", "  J"), "the energy line");
    Require(energy >= 0 && summary.MaxPressure >= 0 && summary.MaxPistonVelocity >= 0 &&
                summary.MaxTemperature >= 0,
            "maxima and energy are not negative");

    // What the plot draws: every entry of the shot.
    for (int i = 0; i <= history.StepCount; ++i)
        Require(std::isfinite(history.Time[i]) && std::isfinite(history.PelletTravel[i]) &&
                    std::isfinite(history.PelletVelocity[i]) && std::isfinite(history.PistonTravel[i]) &&
                    std::isfinite(history.PistonVelocity[i]) && std::isfinite(history.Pressure[i]) &&
                    std::isfinite(history.Temperature[i]),
                "a finite history", std::to_string(i));
}

// The completed calculation saved and loaded back: every field to three decimals.
void CheckReportRoundTrip(const FieldTexts& fields, char separator, const ShotHistory& history,
                          const ShotSummary& summary) {
    std::string report;
    const Outcome saved = RunCommand(
        [&] { report = BuildReport(" Název", fields, separator, summary, MuzzleVelocity(history)); });
    Require(saved.Finished, "a calculated set can be saved", saved.Shown.empty() ? "" : saved.Shown.front());
    Require(!HasNonFiniteText(report), "a report without nan or inf");
    LoadedParameters loaded;
    const Outcome reloaded = RunCommand([&] { loaded = ParseParameters(report, separator); });
    Require(reloaded.Finished, "a saved report loads", reloaded.Shown.empty() ? "" : reloaded.Shown.front());
    for (int i = 0; i < InputFieldCount; ++i) {
        const double value = StrToFloat(fields[i], separator);
        const double back = StrToFloat(loaded.Fields[i], separator);
        Require(std::fabs(back - value) <= 0.0005 + std::fabs(value) * 1e-14, "a field to three decimals",
                fields[i] + " -> " + loaded.Fields[i]);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TakeLocaleFromEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const FieldTexts fields =
        SplitFields(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

    auto parameters = std::make_unique<ModelParameters>();
    auto history = std::make_unique<ShotHistory>();
    history->StepCount = PreviousStepCount;
    ShotSummary summary = PreviousSummary;
    SummaryLines lines;
    int plots = 0;
    const Outcome outcome = RunCommand(
        [&] { lines = Calculate(fields, separator, *parameters, *history, summary, [&] { ++plots; }); });

    if (!outcome.Finished) {
        Require(outcome.Shown.size() == 1, "a failed calculation shows one message");
        Require(IsProgramMessage(outcome.Shown.front(), fields),
                "a failed calculation shows a program message", outcome.Shown.front());
        Require(history->StepCount == PreviousStepCount, "a failed calculation keeps the step count");
        Require(summary.MaxPressure == PreviousSummary.MaxPressure &&
                    summary.MaxPistonVelocity == PreviousSummary.MaxPistonVelocity &&
                    summary.MaxTemperature == PreviousSummary.MaxTemperature &&
                    summary.MuzzleEnergy == PreviousSummary.MuzzleEnergy,
                "a failed calculation keeps the summary");
        Require(plots == 0, "a failed calculation plots nothing");
        return 0;
    }
    Require(outcome.Shown.empty(), "a completed calculation shows no message");
    Require(plots == 1, "a completed calculation plots once");
    CheckSummaryLines(lines, *history, summary);
    CheckReportRoundTrip(fields, separator, *history, summary);
    return 0;
}

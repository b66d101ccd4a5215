#include "frontend/SweepTexts.h"

#include <algorithm>
#include <cmath>

#include "frontend/InputLabels.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"
#include "platform/TrimmedText.h"

namespace ferolka {

namespace {

constexpr const char* OutputTitles[] = {TextToTranslate("Tladeni", "Rychlost střely [m/s]"),
                                        TextToTranslate("Tladeni", "Energie střely [J]"),
                                        TextToTranslate("Tladeni", "Maximální tlak [MPa]"),
                                        TextToTranslate("Tladeni", "Max. rychlost pístu [m/s]"),
                                        TextToTranslate("Tladeni", "Max. teplota [K]"),
                                        TextToTranslate("Tladeni", "Účinnost [%]")};
static_assert(std::size(OutputTitles) == SweepOutputCount);

std::string NoResultText(const BatchShot& shot) {
    return FillIn(Translate("Tladeni", "bez výsledku – %1"), {OutcomeText(shot.Outcome)});
}

} // namespace

std::string SweepOutputTitle(int output) {
    return std::string(Translate("Tladeni", OutputTitles[output]));
}

ShownQuantity SweepOutputQuantity(int output) {
    switch (output) {
    case Energy:
        return ShownQuantity::Energy;
    case MaxPressure:
        return ShownQuantity::Pressure;
    case MaxTemperature:
        return ShownQuantity::Temperature;
    case Efficiency:
        return ShownQuantity::Efficiency;
    default:
        return ShownQuantity::Velocity;
    }
}

std::optional<double> SweepOutputOf(const BatchShot& shot, int output) {
    if (!shot.Completed()) return std::nullopt;
    switch (output) {
    case Velocity:
        return shot.MuzzleVelocity;
    case Energy:
        return shot.Summary.MuzzleEnergy;
    case MaxPressure:
        return shot.Summary.MaxPressure;
    case MaxPistonVelocity:
        return shot.Summary.MaxPistonVelocity;
    case MaxTemperature:
        return shot.Summary.MaxTemperature;
    default:
        return shot.Details.EfficiencyPct;
    }
}

std::string LimitLineText(double limitJ, char decimalSeparator) {
    return FillIn(Translate("Tladeni", "limit %1 J"), {FloatToStr(limitJ, decimalSeparator)});
}

std::string SweepPointText(int field, double value, const BatchShot& shot, int output,
                           char decimalSeparator) {
    std::string text =
        std::string(InputLabel(field)) + " = " + InputText(field, value, decimalSeparator) + ": ";
    if (const std::optional<double> result = SweepOutputOf(shot, output))
        return text + QuantityText(SweepOutputQuantity(output), *result, decimalSeparator) + " (" +
               SweepOutputTitle(output) + ")";
    return text + NoResultText(shot);
}

std::string MapCellText(const std::vector<int>& fields, const std::vector<double>& values,
                        const BatchShot& shot, char decimalSeparator) {
    std::string text;
    for (std::size_t k = 0; k < fields.size(); ++k)
        text += (k ? ", " : "") + std::string(InputLabel(fields[k])) + " = " +
                InputText(fields[k], values[k], decimalSeparator);
    text += ": ";
    if (shot.Completed())
        return text + QuantityText(ShownQuantity::Energy, shot.Summary.MuzzleEnergy, decimalSeparator) +
               " (" + SweepOutputTitle(Energy) + ")";
    return text + NoResultText(shot);
}

std::string SliderShotText(int field, double value, const BatchShot& shot, char decimalSeparator) {
    std::string text =
        std::string(InputLabel(field)) + " = " + InputText(field, value, decimalSeparator) + "\n";
    if (!shot.Completed())
        return text + FillIn(Translate("Tladeni", "Bez výsledku: %1"), {OutcomeText(shot.Outcome)});
    return text +
           FillIn(Translate("Tladeni", "Rychlost střely: %1 m/s\nEnergie střely: %2 J\nMaximální tlak: %3 "
                                       "MPa\nMax. teplota: %4 K\nÚčinnost: %5 %"),
                  {QuantityText(ShownQuantity::Velocity, shot.MuzzleVelocity, decimalSeparator),
                   QuantityText(ShownQuantity::Energy, shot.Summary.MuzzleEnergy, decimalSeparator),
                   QuantityText(ShownQuantity::Pressure, shot.Summary.MaxPressure, decimalSeparator),
                   QuantityText(ShownQuantity::Temperature, shot.Summary.MaxTemperature, decimalSeparator),
                   QuantityText(ShownQuantity::Efficiency, shot.Details.EfficiencyPct, decimalSeparator)});
}

double SliderValue(const VaryRange& range, int position, int steps) {
    return range.From + (range.To - range.From) * position / steps;
}

int SliderPosition(const VaryRange& range, double value, int steps) {
    const double share = range.To != range.From ? (value - range.From) / (range.To - range.From) : 0;
    return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * steps));
}

EnergyMapPicture SweepEnergyMap(const std::vector<VaryRange>& ranges, const std::vector<BatchShot>& shots,
                                const std::string& gunName, double ceilingJ, double limitJ,
                                char decimalSeparator) {
    EnergyMapPicture map = EnergyMapOf(ranges, shots, ceilingJ);
    map.Title = FillIn(Translate("Tladeni", "Energie střely [J] – %1"), {Trimmed(gunName)});
    map.XTitle = InputLabel(ranges[0].Field);
    map.YTitle = InputLabel(ranges[1].Field);
    map.OverLimitLegend = FillIn(Translate("Tladeni", "nad %1 J: výstřel ukončen limitem energie"),
                                 {FloatToStr(ceilingJ, decimalSeparator)});
    map.OtherLegend = Translate("Tladeni", "výstřel ukončen jiným hlášením");
    map.Limit = limitJ;
    map.LimitLegend = LimitLineText(limitJ, decimalSeparator);
    return map;
}

} // namespace ferolka

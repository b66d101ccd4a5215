#include "frontend/MessageCatalogue.h"

#include <cmath>

#include "engine/Calculation.h"
#include "platform/NumberText.h"

namespace ferolka {

std::string NotANumberText(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

std::string OutcomeText(const ShotOutcome& outcome) {
    switch (outcome.Ending) {
    case ShotEnding::Completed:
        return "";
    case ShotEnding::NotANumber:
        return NotANumberText(outcome.Text);
    case ShotEnding::InvalidParameters:
        return std::string(InvalidParametersText);
    case ShotEnding::StepLimit:
        return std::string(StepLimitText);
    case ShotEnding::EnergyLimit:
        return std::string(EnergyLimitText);
    case ShotEnding::MuzzleInFirstStep:
        return std::string(MuzzleInFirstStepText);
    case ShotEnding::InvalidOperation:
        return std::string(InvalidOperationText);
    case ShotEnding::DivisionByZero:
        return std::string(DivisionByZeroText);
    case ShotEnding::Overflow:
        return std::string(OverflowText);
    }
    return "";
}

std::string_view FaultText(FloatingPointFault fault) {
    switch (fault) {
    case FloatingPointFault::InvalidOperation:
        return InvalidOperationText;
    case FloatingPointFault::DivisionByZero:
        return DivisionByZeroText;
    case FloatingPointFault::Overflow:
        return OverflowText;
    case FloatingPointFault::None:
        break;
    }
    return "";
}

std::string NumberReadingText(const NumberReading& reading, std::string_view text) {
    switch (reading.Error) {
    case NumberTextError::NotANumber:
        return NotANumberText(text);
    case NumberTextError::Overflow:
        return std::string(OverflowText);
    case NumberTextError::None:
        break;
    }
    return "";
}

std::string_view LoadText(LoadOutcome outcome) {
    switch (outcome) {
    case LoadOutcome::FileNotLoaded:
        return FileNotLoadedText;
    case LoadOutcome::NotParameterFile:
        return NotParameterFileText;
    case LoadOutcome::NumberOverflow:
        return OverflowText;
    case LoadOutcome::Loaded:
        break;
    }
    return "";
}

std::string ChronographText(const ChronographReading& reading) {
    const std::string line = "Soubor chronografu: řádek " + std::to_string(reading.Line) + ": ";
    const std::string quoted = "„" + reading.Text + "“";
    switch (reading.Outcome) {
    case ChronographOutcome::Read:
        return "";
    case ChronographOutcome::FileNotRead:
        return std::string(FileNotLoadedText);
    case ChronographOutcome::TooLarge:
        return "Soubor chronografu je příliš velký (nejvýše 16 MiB)";
    case ChronographOutcome::Binary:
        return line + "binární data, nejde o textový soubor";
    case ChronographOutcome::NoShots:
        return "Soubor chronografu neobsahuje žádné výstřely";
    case ChronographOutcome::HeaderWithoutShots:
        return line + "pod hlavičkou tabulky nejsou žádné výstřely";
    case ChronographOutcome::UnknownUnit:
        return line +
               (reading.Text.empty() ? "chybí jednotka rychlosti" : "neznámá jednotka rychlosti " + quoted);
    case ChronographOutcome::UnknownWeightUnit:
        return line +
               (reading.Text.empty() ? "chybí jednotka hmotnosti" : "neznámá jednotka hmotnosti " + quoted);
    case ChronographOutcome::NoVelocityColumn:
        return line + "tabulka nemá sloupec rychlosti V0";
    case ChronographOutcome::NotANumber:
        return line + "rychlost " + quoted + " není číslo";
    case ChronographOutcome::NotPositive:
        return line + "rychlost " + quoted + " není kladná";
    case ChronographOutcome::TooFast:
        return line + "rychlost " + quoted + " je nad " + FormatFixed(HighestChronographVelocity, 0, 0) +
               " m/s, to není výstřel";
    case ChronographOutcome::BadWeight:
        return line + "hmotnost střely " + quoted + " není kladné číslo";
    }
    return "";
}

std::string_view ChronographFormatText(ChronographFormat format) {
    switch (format) {
    case ChronographFormat::XeroCsv:
        return "Garmin Xero C1 (CSV)";
    case ChronographFormat::LabRadarCsv:
        return "LabRadar (CSV)";
    case ChronographFormat::PlainList:
        break;
    }
    return "seznam rychlostí";
}

std::string_view VelocityUnitText(VelocityUnit unit) {
    switch (unit) {
    case VelocityUnit::MetresPerSecond:
        return "m/s";
    case VelocityUnit::FeetPerSecond:
        return "ft/s";
    case VelocityUnit::Mixed:
        break;
    }
    return "m/s i ft/s";
}

namespace {

// A value of a searched range, to four significant digits.
std::string RoundedValue(double value) {
    if (value == 0 || !std::isfinite(value)) return FloatToStr(value, '.');
    const double unit = std::pow(10.0, std::floor(std::log10(std::abs(value))) - 3);
    return FloatToStr(std::round(value / unit) * unit, '.');
}

} // namespace

std::string CalibrationText(const CalibrationResult& result, const std::vector<std::string>& inputs,
                            const std::vector<std::string>& strings,
                            const std::vector<MeasuredString>& measured) {
    using Outcome = CalibrationResult::Outcome;
    const std::string names = inputs.size() == 1 ? inputs[0] : inputs[0] + " a " + inputs[1];
    switch (result.Result) {
    case Outcome::Fitted:
        return "";
    case Outcome::TooFewMasses:
        return "Série nemohou určit " + std::to_string(inputs.size()) +
               " parametry: všechny mají stejnou hmotnost střely. Zadejte aspoň dvě série s různou "
               "hmotností střely.";
    case Outcome::NoCompletedShot: {
        const std::string text = "Při žádné zkoušené hodnotě " + names + " nedoletěla střela k ústí.";
        if (result.Failure.Completed()) return text;
        return text + " S hodnotou zbraně: " + OutcomeText(result.Failure);
    }
    case Outcome::Unreachable: {
        std::string ranges;
        for (std::size_t k = 0; k < inputs.size(); ++k)
            ranges += (k ? " a " : "") + inputs[k] + " od " + RoundedValue(result.LowestValues[k]) + " do " +
                      RoundedValue(result.HighestValues[k]);
        const int worst = result.Worst;
        return "Žádná hodnota " + names + " nedá naměřenou rychlost série " + strings[worst] + " (" +
               FormatFixed(measured[worst].MeanVelocity, 0, 2) + " m/s): model při " + ranges +
               " dává střele " + FormatFixed(measured[worst].PelletMassG, 0, 3) + " g jen " +
               FormatFixed(result.LowestVelocity, 0, 2) + " až " + FormatFixed(result.HighestVelocity, 0, 2) +
               " m/s.";
    }
    }
    return "";
}

SummaryLines FormatSummaryLines(const ShotHistory& history, const ShotSummary& summary) {
    return {
        std::string(53, '-'),
        " Počet kroků:        " + FormatInteger(history.StepCount, 9, 0) + " ",
        " Maximální tlak:      " + FormatFixed(summary.MaxPressure, 9, 2) + "  MPa",
        " Max. rychlost pístu: " + FormatFixed(summary.MaxPistonVelocity, 7, 2) + "  m/s",
        " Max. teplota:         " + FormatFixed(summary.MaxTemperature, 7, 2) + "  K",
        " Rychlost střely:   " + FormatFixed(MuzzleVelocity(history), 9, 2) + "  m/s",
        " Energie střely:      " + FormatFixed(summary.MuzzleEnergy, 9, 2) + "  J",
    };
}

} // namespace ferolka

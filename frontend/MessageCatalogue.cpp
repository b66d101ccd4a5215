#include "frontend/MessageCatalogue.h"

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

#include "frontend/CommandBoundary.h"

#include "engine/InputFields.h"
#include "frontend/MessageCatalogue.h"
#include "platform/NumberText.h"

namespace ferolka {

void ShowErrorAndAbort(std::string_view text) {
    CurrentPresenter().ShowMessage(std::string(text));
    throw SilentAbort{};
}

void Require(const ShotOutcome& outcome) {
    if (!outcome.Completed()) ShowErrorAndAbort(OutcomeText(outcome));
}

double RequireNumber(std::string_view text, char decimalSeparator) {
    const NumberReading reading = ReadNumber(text, decimalSeparator);
    if (!reading.Ok()) ShowErrorAndAbort(NumberReadingText(reading, text));
    return reading.Value;
}

void RequireNoFault() {
    if (const FloatingPointFault fault = RaisedFloatingPointFault(); fault != FloatingPointFault::None)
        AbortWithFault(fault);
}

void AbortWithFault(FloatingPointFault fault) {
    ShowErrorAndAbort(FaultText(fault));
}

WeaponInputs RequireInputs(const FieldTexts& fields, const std::string& name, char decimalSeparator) {
    WeaponInputs inputs;
    for (int i = 0; i < InputFieldCount; ++i)
        inputs.*InputFieldMembers[i] = RequireNumber(fields[i], decimalSeparator);
    inputs.WeaponName = name;
    return inputs;
}

} // namespace ferolka

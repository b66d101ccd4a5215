#include "frontend/TuningRanges.h"

#include <algorithm>
#include <cmath>

#include "engine/InputFields.h"
#include "frontend/ShownPrecision.h"
#include "platform/NumberText.h"

namespace ferolka {

RangeTexts RangeAround(const WeaponInputs& inputs, int field, double share, char decimalSeparator) {
    const double value = inputs.*InputFieldMembers[field];
    return {InputText(field, value - std::abs(value) * share, decimalSeparator),
            InputText(field, value + std::abs(value) * share, decimalSeparator)};
}

RangeTexts KeptRange(const WeaponInputs& inputs, int field, double share, const RangeTexts& range,
                     char decimalSeparator) {
    const NumberReading low = ReadNumber(range.From, decimalSeparator);
    const NumberReading high = ReadNumber(range.To, decimalSeparator);
    const double value = inputs.*InputFieldMembers[field];
    if (low.Ok() && high.Ok() && low.Value != high.Value && std::min(low.Value, high.Value) <= value &&
        value <= std::max(low.Value, high.Value))
        return range;
    return RangeAround(inputs, field, share, decimalSeparator);
}

} // namespace ferolka

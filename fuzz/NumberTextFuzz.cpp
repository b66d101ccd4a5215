// Text to number and back, on arbitrary texts with both decimal separators. A field text either
// gives a finite number, or is not a number, or is a number beyond the range of a double (an
// overflow); the number then survives every way the program writes it back.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/NumberText.h"

using namespace ferolka;
using namespace ferolka::fuzz;

namespace {

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

NumberReading Convert(const std::string& text, char separator) {
    const NumberReading reading = ReadNumber(text, separator);
    Require(reading.Ok() == (reading.Error == NumberTextError::None), "Ok says there is no error", text);
    Require(reading.Error == NumberTextError::None || reading.Error == NumberTextError::NotANumber ||
                reading.Error == NumberTextError::Overflow,
            "one of the readings", text);
    if (!reading.Ok()) Require(SameBits(reading.Value, 0.0), "no number but 0 from a failed reading", text);
    return reading;
}

void CheckWritingBack(double value, char separator) {
    Require(std::isfinite(value), "a converted number is finite");

    // The general format of fields and graph labels reads back to itself.
    const std::string general = FloatToStr(value, separator);
    Require(!HasNonFiniteText(general), "the general format of a finite number", general);
    const NumberReading again = Convert(general, separator);
    // Fifteen digits round the few doubles above 1.79769313486231E308 up past the largest one:
    // such a field reads back as an overflow, as it always has.
    const bool roundedPastLargest =
        std::fabs(value) > 1.79769313486231e308 && again.Error == NumberTextError::Overflow;
    if (!roundedPastLargest) {
        Require(again.Ok(), "the general format reads back", general);
        Require(FloatToStr(again.Value, separator) == general, "the general format is stable", general);
        Require(std::fabs(again.Value - value) <= std::fabs(value) * 1e-14, "15 significant digits", general);
    }

    // The shortest round trip gives the very same bits back.
    const std::string shortest = ShortestRoundTrip(value, separator);
    const NumberReading exact = Convert(shortest, separator);
    Require(exact.Ok() && SameBits(exact.Value, value), "the shortest text reads back exactly", shortest);

    // The report's three decimals: the nearest thousandth.
    const std::string fixed = FormatFixed(value, 6, 3);
    Require(fixed.size() >= 6 && !HasNonFiniteText(fixed), "three decimals in six characters", fixed);
    const NumberReading rounded = Convert(fixed, '.');
    Require(rounded.Ok(), "three decimals read back", fixed);
    const std::string local = FixedText(value, 3, separator);
    const NumberReading localRounded = Convert(local, separator);
    Require(localRounded.Ok() && SameBits(localRounded.Value, rounded.Value),
            "three decimals with the separator read as with a point", local);
    Require(std::fabs(rounded.Value - value) <= 0.0005 + std::fabs(value) * 1e-15, "the nearest thousandth",
            fixed);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TakeLocaleFromEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(BytesOf(data, size));
    const NumberReading point = Convert(text, '.');
    const NumberReading comma = Convert(text, ',');
    if (point.Ok()) CheckWritingBack(point.Value, '.');
    if (comma.Ok()) CheckWritingBack(comma.Value, ',');

    // A text without the other separator means the same with either one.
    const bool hasPoint = text.find('.') != std::string::npos;
    const bool hasComma = text.find(',') != std::string::npos;
    if (!hasComma) {
        std::string withComma = text;
        for (char& c : withComma)
            if (c == '.') c = ',';
        const NumberReading swapped = Convert(withComma, ',');
        Require(swapped.Error == point.Error, "either separator reads the same texts alike", text);
        Require(SameBits(swapped.Value, point.Value), "either separator, same value", text);
    }
    if (point.Ok() && comma.Ok()) {
        Require(!hasPoint && !hasComma, "a number with a separator is read with that separator only", text);
        Require(SameBits(point.Value, comma.Value), "a whole number reads the same with either separator",
                text);
    }
    return 0;
}

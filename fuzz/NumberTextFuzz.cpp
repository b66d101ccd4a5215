// Text to number and back, on arbitrary texts with both decimal separators. A field text either
// gives a finite number or the conversion message (or the overflow message for a number beyond
// the range of a double); the number then survives every way the program writes it back.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/Errors.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

using namespace ferolka;
using namespace ferolka::fuzz;

namespace {

struct Conversion {
    bool Converted = false;
    double Value = 0;
    std::string Message;
};

Conversion Convert(const std::string& text, char separator) {
    Conversion c;
    const Outcome outcome = RunCommand([&] { c.Value = StrToFloat(text, separator); });
    c.Converted = outcome.Finished;
    if (!outcome.Finished) {
        Require(outcome.Shown.size() == 1, "a failed conversion shows one message");
        c.Message = outcome.Shown.front();
        Require(c.Message == ConversionMessage(text) || c.Message == OverflowText,
                "a failed conversion shows the conversion or the overflow message", c.Message);
    }
    return c;
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void CheckWritingBack(double value, char separator) {
    Require(std::isfinite(value), "a converted number is finite");

    // The general format of fields and graph labels reads back to itself.
    const std::string general = FloatToStr(value, separator);
    Require(!HasNonFiniteText(general), "the general format of a finite number", general);
    const Conversion again = Convert(general, separator);
    // Fifteen digits round the few doubles above 1.79769313486231E308 up past the largest one:
    // such a field reads back as an overflow, shown as such, as it always has.
    const bool roundedPastLargest =
        !again.Converted && std::fabs(value) > 1.79769313486231e308 && again.Message == OverflowText;
    if (!roundedPastLargest) {
        Require(again.Converted, "the general format reads back", general);
        Require(FloatToStr(again.Value, separator) == general, "the general format is stable", general);
        Require(std::fabs(again.Value - value) <= std::fabs(value) * 1e-14, "15 significant digits", general);
    }

    // The shortest round trip gives the very same bits back.
    const std::string shortest = ShortestRoundTrip(value);
    const Conversion exact = Convert(shortest, '.');
    Require(exact.Converted && SameBits(exact.Value, value), "the shortest text reads back exactly",
            shortest);

    // The report's three decimals: the nearest thousandth.
    const std::string fixed = FormatFixed(value, 6, 3);
    Require(fixed.size() >= 6 && !HasNonFiniteText(fixed), "three decimals in six characters", fixed);
    const Conversion rounded = Convert(fixed, '.');
    Require(rounded.Converted, "three decimals read back", fixed);
    Require(std::fabs(rounded.Value - value) <= 0.0005 + std::fabs(value) * 1e-15, "the nearest thousandth",
            fixed);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TakeLocaleFromEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Conversion point = Convert(text, '.');
    const Conversion comma = Convert(text, ',');
    if (point.Converted) CheckWritingBack(point.Value, '.');
    if (comma.Converted) CheckWritingBack(comma.Value, ',');

    // A text without the other separator means the same with either one.
    const bool hasPoint = text.find('.') != std::string::npos;
    const bool hasComma = text.find(',') != std::string::npos;
    if (!hasComma) {
        std::string withComma = text;
        for (char& c : withComma)
            if (c == '.') c = ',';
        const Conversion swapped = Convert(withComma, ',');
        Require(swapped.Converted == point.Converted, "either separator accepts the same numbers", text);
        if (point.Converted)
            Require(SameBits(swapped.Value, point.Value), "either separator, same value", text);
    }
    if (point.Converted && comma.Converted) {
        Require(!hasPoint && !hasComma, "a number with a separator is read with that separator only", text);
        Require(SameBits(point.Value, comma.Value), "a whole number reads the same with either separator",
                text);
    }
    return 0;
}

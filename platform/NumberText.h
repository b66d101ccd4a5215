#pragma once
// Conversions between numbers and the texts of fields, labels, summaries and reports.
// None of them looks at the C locale: the decimal separator is an argument of every text a
// window shows, and the printf-style formatters of the command line's columns write a point.

#include <string>
#include <string_view>

namespace ferolka {

enum class NumberTextError {
    None,
    NotANumber, // the text is not a number in the grammar below
    Overflow,   // a number beyond the range of a double
};

struct NumberReading {
    double Value = 0; // 0 unless Error is None
    NumberTextError Error = NumberTextError::None;
    bool Ok() const { return Error == NumberTextError::None; }
};

// A field text to a number. Accepts surrounding blanks, an optional sign, digits with at most
// one decimalSeparator (digits on at least one side of it) and an optional exponent
// (e or E, optional sign, digits). Anything else, the empty text included, is NotANumber; a
// number beyond the range of a double is an Overflow; one too small for it reads as zero.
NumberReading ReadNumber(std::string_view text, char decimalSeparator);

// A number in the general format of fields and graph labels: at most 15 significant digits,
// trailing zeros dropped, no separator for a whole number, exponent form ("1,5E-7", "1E15")
// only for a non-zero magnitude below 0.0001 or of 10^15 and above.
std::string FloatToStr(double value, char decimalSeparator);

// value with decimals places after decimalSeparator (none and no separator for 0 decimals),
// rounded as printf's "%.<decimals>f" rounds: to the nearest, an exact tie to even.
std::string FixedText(double value, int decimals, char decimalSeparator);

// printf's "%<width>.<decimals>f" in the C locale: FixedText with a point, blanks before it up to
// width characters.
std::string FormatFixed(double value, int width, int decimals);

// printf's "%<width>.<precision>i": a precision of 0 prints nothing for the value 0.
std::string FormatInteger(long long value, int width, int precision);

// Shortest text that reads back as the same double, with decimalSeparator ("0.1", "1e-05",
// "188.3398...").
std::string ShortestRoundTrip(double value, char decimalSeparator);

} // namespace ferolka

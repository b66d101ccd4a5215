#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/NumberText.h"

using namespace ferolka;

namespace {

struct ParseRow {
    const char* text;
    char separator;
    double value;
};

const ParseRow parsed[] = {
    {"4.5", '.', 4.5},        {"4,5", ',', 4.5},       {"  -0.25 ", '.', -0.25}, {"+7", '.', 7.0},
    {"1e3", '.', 1000.0},     {"2,5E-2", ',', 0.025},  {".5", '.', 0.5},         {"5.", '.', 5.0},
    {"0", ',', 0.0},          {"1e-400", '.', 0.0},    {"450", ',', 450.0},      {"0,0004", ',', 0.0004},
};

TEST(StrToFloat, AcceptsNumbersWrittenWithTheGivenSeparator) {
    for (const auto& row : parsed) {
        EXPECT_EQ(StrToFloat(row.text, row.separator), row.value) << row.text;
    }
}

TEST(StrToFloat, RejectsEverythingElseWithTheConversionMessage) {
    const std::pair<const char*, char> rejected[] = {
        {"", '.'},     {"  ", ','},  {"4,5", '.'}, {"4.5", ','},   {"1 000", '.'}, {"1,000.5", '.'},
        {"inf", '.'},  {"nan", '.'}, {"1e", '.'},  {"e5", '.'},    {"-", '.'},     {",", ','},
        {"0x10", '.'}, {"12a", '.'}, {"1e+", '.'}, {"--1", '.'},   {"1..2", '.'},  {"\t1", '.'},
    };
    for (auto [text, separator] : rejected) {
        try {
            StrToFloat(text, separator);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConvertError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST(StrToFloat, NumberBeyondDoubleRangeIsAnOverflow) {
    try {
        StrToFloat("1e309", '.');
        FAIL();
    } catch (const FloatingPointError& error) {
        EXPECT_STREQ(error.what(), "Floating point overflow");
    }
    EXPECT_THROW(StrToFloat("-123456789e400", '.'), FloatingPointError);
}

TEST(FloatToStr, GeneralFormatWithTheGivenSeparator) {
    const struct {
        double value;
        char separator;
        const char* text;
    } rows[] = {
        {0.0, ',', "0"},
        {4.5, ',', "4,5"},
        {450.0, '.', "450"},
        {0.1 + 0.2, '.', "0.3"},
        {-2.718, ',', "-2,718"},
        {0.0001, '.', "0.0001"},
        {0.00005, ',', "5E-5"},
        {1.5e-7, ',', "1,5E-7"},
        {999999999999999.0, '.', "999999999999999"},
        {1e15, '.', "1E15"},
        {123456789.125, '.', "123456789.125"},
        {1.05e-20, '.', "1,05E-20"},
        {2.9, ',', "2,9"},
        {184.0, ',', "184"},
        {15432.3607, ',', "15432,3607"},
    };
    for (const auto& row : rows) {
        std::string expected = row.text;
        if (row.separator == '.') {
            for (char& c : expected)
                if (c == ',') c = '.';
        }
        EXPECT_EQ(FloatToStr(row.value, row.separator), expected) << row.text;
    }
}

TEST(FloatToStr, ReadsBackThroughStrToFloatToFifteenDigits) {
    for (double v : {0.566, 0.5172, 4.7, 188.34, 1234.5678, 1e-5, 3.0e20}) {
        for (char separator : {'.', ','}) {
            EXPECT_DOUBLE_EQ(StrToFloat(FloatToStr(v, separator), separator), v);
        }
    }
}

TEST(PrintfFormats, FixedAndIntegerLikeTheCLocale) {
    EXPECT_EQ(FormatFixed(4.7012, 9, 2), "     4.70");
    EXPECT_EQ(FormatFixed(188.3398, 9, 2), "   188.34");
    EXPECT_EQ(FormatFixed(0.0004, 6, 3), " 0.000");
    EXPECT_EQ(FormatFixed(4.5, 6, 3), " 4.500");
    EXPECT_EQ(FormatFixed(450.0, 6, 3), "450.000");
    EXPECT_EQ(FormatFixed(-1.5, 6, 3), "-1.500");
    EXPECT_EQ(FormatFixed(0.125, 0, 2), "0.12"); // exact binary value, ties to even as printf does
    EXPECT_EQ(FormatInteger(1124, 9, 0), "     1124");
    EXPECT_EQ(FormatInteger(0, 9, 0), "         ");
    EXPECT_EQ(FormatInteger(-1, 9, 0), "       -1");
    EXPECT_EQ(FormatInteger(7, 3, 2), " 07");
}

TEST(PrintfFormats, ShortestRoundTripUsesAPoint) {
    EXPECT_EQ(ShortestRoundTrip(0.1), "0.1");
    EXPECT_EQ(ShortestRoundTrip(1124.0), "1124");
    EXPECT_EQ(ShortestRoundTrip(0.1 + 0.2), "0.30000000000000004");
}

} // namespace

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/NumberText.h"

using namespace ferolka;

namespace {

struct ParseRow {
    const char* text;
    char separator;
    double value;
};

const ParseRow parsed[] = {
    {"4.5", '.', 4.5},
    {"4,5", ',', 4.5},
    {"  -0.25 ", '.', -0.25},
    {"+7", '.', 7.0},
    {"1e3", '.', 1000.0},
    {"2,5E-2", ',', 0.025},
    {".5", '.', 0.5},
    {"5.", '.', 5.0},
    {"0", ',', 0.0},
    {"1e-400", '.', 0.0},
    {"450", ',', 450.0},
    {"0,0004", ',', 0.0004},
    {"1.7976931348623157e308", '.', std::numeric_limits<double>::max()},
    {"5e-324", '.', std::numeric_limits<double>::denorm_min()},
};

TEST(ReadNumber, AcceptsNumbersWrittenWithTheGivenSeparator) {
    for (const auto& row : parsed) {
        const NumberReading reading = ReadNumber(row.text, row.separator);
        EXPECT_TRUE(reading.Ok()) << row.text;
        EXPECT_EQ(reading.Value, row.value) << row.text;
    }
    // A negative number too small for a double keeps its sign.
    EXPECT_TRUE(std::signbit(ReadNumber("-1e-400", '.').Value));
}

TEST(ReadNumber, EverythingElseIsNotANumber) {
    const std::pair<const char*, char> rejected[] = {
        {"", '.'},     {"  ", ','},  {"4,5", '.'}, {"4.5", ','}, {"1 000", '.'}, {"1,000.5", '.'},
        {"inf", '.'},  {"nan", '.'}, {"1e", '.'},  {"e5", '.'},  {"-", '.'},     {",", ','},
        {"0x10", '.'}, {"12a", '.'}, {"1e+", '.'}, {"--1", '.'}, {"1..2", '.'},  {"\t1", '.'},
    };
    for (auto [text, separator] : rejected) {
        const NumberReading reading = ReadNumber(text, separator);
        EXPECT_EQ(reading.Error, NumberTextError::NotANumber) << "'" << text << "'";
        EXPECT_FALSE(reading.Ok()) << "'" << text << "'";
        EXPECT_EQ(reading.Value, 0.0) << "'" << text << "'";
    }
    // A zero byte ends no text early: what follows it is part of the text.
    EXPECT_EQ(ReadNumber(std::string("1\0", 2), '.').Error, NumberTextError::NotANumber);
}

TEST(ReadNumber, NumberBeyondDoubleRangeIsAnOverflow) {
    for (const char* text : {"1e309", "-123456789e400", "1.8e308", "1000000000e300"}) {
        const NumberReading reading = ReadNumber(text, '.');
        EXPECT_EQ(reading.Error, NumberTextError::Overflow) << text;
        EXPECT_EQ(reading.Value, 0.0) << text;
    }
    // Many digits below one do not make an overflow of a small number.
    EXPECT_EQ(ReadNumber("0.00000000000000000000001e308", '.').Value, 1e285);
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

TEST(FloatToStr, ReadsBackThroughReadNumberToFifteenDigits) {
    for (double v : {0.566, 0.5172, 4.7, 188.34, 1234.5678, 1e-5, 3.0e20}) {
        for (char separator : {'.', ','}) {
            const NumberReading reading = ReadNumber(FloatToStr(v, separator), separator);
            ASSERT_TRUE(reading.Ok()) << v;
            EXPECT_DOUBLE_EQ(reading.Value, v);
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

// The expected texts round the double's exact binary value (2.675 is 2.67499999999999982..., 1.005
// is 1.00499999999999989..., 99.96 is 99.95999999999999374...); an exact half goes to the even
// digit, as printf does.
TEST(FixedText, DecimalsAfterTheGivenSeparator) {
    const struct {
        double Value;
        int Decimals;
        char Separator;
        const char* Text;
    } cases[] = {
        {188.3398, 2, ',', "188,34"},
        {188.3398, 2, '.', "188.34"},
        {-2.6449, 2, '.', "-2.64"},
        {-2.6449, 2, ',', "-2,64"},
        {11.25, 3, ',', "11,250"},
        {1234567.891, 2, ',', "1234567,89"}, // no grouping of thousands
        {1e6 / 3, 0, ',', "333333"},         // no separator without decimals
        {2.5, 0, '.', "2"},
        {3.5, 0, ',', "4"},
        {-1.5, 0, ',', "-2"},
        {0.5, 0, '.', "0"},
        {0.125, 2, ',', "0,12"},
        {0.375, 2, '.', "0.38"},
        {2.675, 2, ',', "2,67"},
        {1.005, 2, '.', "1.00"},
        {99.96, 1, ',', "100,0"},
        {-99.96, 1, '.', "-100.0"},
        {0.005, 1, ',', "0,0"},
        {-0.0001, 2, '.', "-0.00"}, // the sign stays, as printf keeps it
        {-0.0, 1, ',', "-0,0"},
        {0, 0, ',', "0"},
        {1e21, 0, '.', "1000000000000000000000"}, // never an exponent
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedText(c.Value, c.Decimals, c.Separator), c.Text)
            << c.Value << " with " << c.Decimals << " decimals and '" << c.Separator << "'";
}

TEST(PrintfFormats, ShortestRoundTripWithTheGivenSeparator) {
    const struct {
        double Value;
        char Separator;
        const char* Text;
    } cases[] = {
        {0.1, '.', "0.1"},
        {0.1, ',', "0,1"},
        {1124.0, ',', "1124"},
        {-4.5, ',', "-4,5"},
        {1.5e-7, ',', "1,5e-07"},
        {1e-05, '.', "1e-05"},
        {0.1 + 0.2, ',', "0,30000000000000004"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortestRoundTrip(c.Value, c.Separator), c.Text)
            << c.Value << " with '" << c.Separator << "'";
}

} // namespace

#include <iconv.h>

#include <string>

#include <gtest/gtest.h>

#include "files/CodePage1250.h"

using namespace ferolka;

namespace {

// The C library's own converter, as an independent reference for our table. Empty when the
// byte is undefined in the code page.
std::string SystemCp1250ToUtf8(unsigned char byte) {
    iconv_t converter = iconv_open("UTF-8", "CP1250");
    if (converter == reinterpret_cast<iconv_t>(-1)) return "no converter";
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    size_t inLeft = 1, outLeft = sizeof out;
    const size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (result == static_cast<size_t>(-1)) return {};
    return std::string(out, outPtr);
}

TEST(CodePage1250, EveryByteMatchesTheSystemConverterBothWays) {
    if (SystemCp1250ToUtf8('A') == "no converter") GTEST_SKIP() << "the C library has no CP1250 converter";
    for (int byte = 0; byte < 256; ++byte) {
        const std::string expected = SystemCp1250ToUtf8(static_cast<unsigned char>(byte));
        const std::string single(1, static_cast<char>(byte));
        SCOPED_TRACE("byte " + std::to_string(byte));
        if (expected.empty()) {
            EXPECT_EQ(Cp1250ToUtf8(single), "\xEF\xBF\xBD"); // U+FFFD
        } else {
            EXPECT_EQ(Cp1250ToUtf8(single), expected);
            EXPECT_EQ(Utf8ToCp1250(expected), single);
        }
    }
}

TEST(CodePage1250, CzechTextKeepsOneByteACharacter) {
    const std::string czech = "Příliš žluťoučký kůň úpěl ďábelské ódy – ŠČŘŽÝÁÍÉŮÚŇŤĎĚ";
    const std::string bytes = Utf8ToCp1250(czech);
    EXPECT_EQ(bytes.size(), 55u);
    EXPECT_EQ(bytes.substr(0, 2), "P\xF8");
    EXPECT_EQ(Cp1250ToUtf8(bytes), czech);
}

TEST(CodePage1250, WhatTheCodePageLacksBecomesAQuestionMark) {
    struct Case {
        const char* Utf8;
        const char* Bytes;
    };
    const Case cases[] = {
        {"Walther ø 4,5", "Walther ? 4,5"}, // Danish o, not in the code page
        {"Ω\xF0\x9F\x98\x80.", "??."},      // Greek letter and a character beyond 16 bits
        {"a\xC3", "a?"},                    // truncated sequence
        {"\xC0\xAF"
         "b",
         "??b"},                 // overlong form of '/'
        {"\xED\xA0\x80", "???"}, // surrogate
        {"\x80x", "?x"},         // stray continuation byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToCp1250(c.Utf8), c.Bytes) << c.Utf8;
}

} // namespace

// The page's side calculators, held against closed forms: the converter's exact unit factors
// rounded half up, the spring formula F = G d^4 s / (8 (D - d)^3 n) rounded up.

#include <string>

#include <gtest/gtest.h>

#include "tests/web/PageRequest.h"

using namespace ferolka;
using namespace ferolka::test;
using web::Json;

namespace {

TEST(SideCalculatorCommands, EachPairConvertsBothWaysByItsExactFactor) {
    // 2.5 of each unit, by 1 gr = 0.0647989 g, 1 yd = 0.9144 m, 1 ft = 0.3048 m,
    // 1 ft.lb = 1.35582 J, 1 in = 2.54 cm; grams to grains with four decimals, the rest three.
    struct Case {
        int Pair;
        const char* Down; // metric into imperial
        const char* Up;   // imperial into metric
    };
    const Case cases[] = {{0, "38.5809", "0.162"}, {1, "2.734", "2.286"}, {2, "8.202", "0.762"},
                          {3, "1.844", "3.39"},    {4, "0.984", "6.35"},  {5, "8.202", "0.762"}};
    for (const char* decimal : {",", "."}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(decimal) + " pair " + std::to_string(c.Pair));
            for (const bool down : {true, false}) {
                const Json answer = Call(
                    "convert-unit", {{"pair", c.Pair}, {"down", down}, {"text", Separated("2.5", decimal)}},
                    "cs", decimal);
                ASSERT_TRUE(answer["ok"]) << answer.dump();
                EXPECT_EQ(answer["result"]["text"], Separated(down ? c.Down : c.Up, decimal));
            }
        }
    }
    const Json pairs = Call("converter", Json::object(), "en", ".")["result"]["pairs"];
    ASSERT_EQ(pairs.size(), 6u);
    EXPECT_EQ(pairs[0]["quantity"], "Mass");
    EXPECT_EQ(pairs[3]["down"], "Convert J to ft.lb");
}

TEST(SideCalculatorCommands, TheSpringForceIsTheFormulaRoundedUpAndABadTextIsNamed) {
    for (const char* decimal : {",", "."}) {
        SCOPED_TRACE(decimal);
        Json fields = Json::array();
        const Json opened = Call("spring", Json::object(), "cs", decimal);
        for (const Json& field : opened["result"]["fields"])
            fields.push_back(field["text"]);
        EXPECT_EQ(fields,
                  Json::array({Separated("2.9", decimal), "19", "33", "35", Separated("81.5", decimal)}));
        // 81500 * 2.9^4 * 35 / (8 * 16.1^3 * 33) = 183.12 N
        EXPECT_EQ(Call("spring-force", {{"fields", fields}}, "cs", decimal)["result"]["text"], "184");
        fields[4] = "GPa";
        const Json refused = Call("spring-force", {{"fields", fields}}, "cs", decimal);
        EXPECT_FALSE(refused["ok"]);
        EXPECT_EQ(refused["message"], "'GPa' is not a valid floating point value");
    }
    const Json zero = Call("spring-force", {{"fields", {"2.9", "19", "0", "35", "81.5"}}}, "en", ".");
    EXPECT_EQ(zero["message"], "Floating point division by zero");
}

} // namespace

// The calculation view's plot readout and energy ceiling: the window's readout precision (two
// decimals more than the labels of the span shown), the ceiling held against ferolka-cli's
// --energy-limit and the bounds of the window's dialog.

#include <string>

#include <gtest/gtest.h>

#include "tests/support/CliRunner.h"
#include "tests/support/Examples.h"
#include "tests/web/PageRequest.h"

using namespace ferolka;
using namespace ferolka::test;
using web::Json;

namespace {

const std::string Reference = (ExamplesDir / "reference-4.5mm.txt").string();

TEST(CalculationViewCommands, TheReadoutHasTwoDecimalsMoreThanTheLabelsOfTheSpanShown) {
    struct Case {
        double Value, Span;
        const char* Text;
    };
    // Spans of 10 and more label whole numbers, from 1 one decimal, from 0.1 two ...
    const Case cases[] = {{123.456789, 500, "123.46"},
                          {1.23456789, 5, "1.235"},
                          {0.123456789, 0.5, "0.1235"},
                          {-2.0049, 0.05, "-2.0049"},
                          {0.00001234, 0.0001, "1.23E-5"}}; // the general format, as the window writes it
    for (const Case& c : cases) {
        const Json answer = Call(
            "readout",
            {{"x", c.Value}, {"y", c.Value}, {"xLow", 0}, {"xHigh", c.Span}, {"yLow", c.Span}, {"yHigh", 0}},
            "en", ".");
        ASSERT_TRUE(answer["ok"]) << answer.dump();
        EXPECT_EQ(answer["result"]["x"], c.Text);
        EXPECT_EQ(answer["result"]["y"], c.Text);
    }
    EXPECT_EQ(
        Call("readout",
             {{"x", 1.25}, {"y", 0}, {"xLow", 0}, {"xHigh", 50}, {"yLow", 0}, {"yHigh", 1}})["result"]["x"],
        "1,25");
}

TEST(CalculationViewCommands, TheCeilingStopsTheShotAsTheCommandLinesDoesWithinTheDialogsBounds) {
    const Json gun = Call("load-report", {{"path", Reference}})["result"];
    const Json set = Call("energy-ceiling", {{"text", "5"}})["result"];
    EXPECT_EQ(set["limit"], 5.0);
    Json arguments = gun;
    arguments["energyLimit"] = set["limit"];
    const Json shot = Call("calculate", arguments)["result"];
    const CliResult cli = RunCli({"run", Reference, "--energy-limit", "5"}, Display::None);
    ASSERT_NE(cli.ExitCode, 0);
    ASSERT_TRUE(shot.contains("message")) << shot.dump();
    EXPECT_NE(cli.Err.find(shot["message"].get<std::string>()), std::string::npos) << cli.Err;

    struct Case {
        Json Arguments;
        double Limit;
        const char* Text;
    };
    const Case cases[] = {
        {Json::object(), 16, "16,00"},       // nothing saved: the program's ceiling
        {{{"saved", 2000}}, 16, "16,00"},    // a saved one out of bounds
        {{{"saved", 7.5}}, 7.5, "7,50"},     // a saved one
        {{{"text", "8,876"}}, 8.88, "8,88"}, // two decimals, as the dialog's spin box
        {{{"text", "0"}}, 0.1, "0,10"},      // held within the dialog's range
        {{{"text", "5000"}}, 1000, "1000,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.dump());
        const Json answer = Call("energy-ceiling", c.Arguments)["result"];
        EXPECT_DOUBLE_EQ(answer["limit"].get<double>(), c.Limit);
        EXPECT_EQ(answer["text"], c.Text);
    }
    EXPECT_EQ(Call("energy-ceiling", {{"text", "16.5"}})["message"],
              "'16.5' is not a valid floating point value");
}

} // namespace

// The page's entry into the core, held against ferolka-cli, the other front end of the same core:
// the same seven lines, messages and report bytes, in both languages and with both separators.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/CliRunner.h"
#include "tests/support/Examples.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"
#include "tests/web/PageRequests.h"

using namespace ferolka;
using namespace ferolka::test;

namespace {

const std::string Reference = (ExamplesDir / "reference-4.5mm.txt").string();

// The result of load-report goes back whole as the arguments of calculate, so the fields written
// with the page's separator must be readable again with the same one.
TEST(PageCommands, TheReferenceGunGivesTheLinesAndTheReportOfTheCommandLine) {
    for (const Language& language : Languages) {
        SCOPED_TRACE(language.Name);
        const Json loaded = Call("load-report", {{"path", Reference}}, language.Name, language.Decimal);
        ASSERT_TRUE(loaded["ok"]) << loaded.dump();
        const Json gun = loaded["result"];
        // The loaded fields carry the page's separator, as the window's do.
        EXPECT_EQ(gun["fields"][0], std::string("4") + language.Decimal + "5");

        const Json shot = Call("calculate", gun, language.Name, language.Decimal);
        ASSERT_TRUE(shot["ok"]) << shot.dump();
        // The answer holds the lines without their ends; a newline goes after each, the last
        // included, to match the command line's whole output.
        std::string lines;
        for (const Json& line : shot["result"]["lines"])
            lines += line.get<std::string>() + "\n";

        TempFolder folder;
        const std::string saved = (folder.Path() / "r.txt").string();
        // The page names its language in the request while ferolka-cli is given locale variables,
        // so both must come from the same row of Languages.
        const CliResult cli = RunCli({"run", Reference, "--report", saved}, Display::None, &language.Locale);
        ASSERT_EQ(cli.ExitCode, 0) << cli.Err;
        EXPECT_EQ(lines, cli.Out);
        EXPECT_FALSE(shot["result"]["details"].empty());

        const std::string written = (folder.Path() / "page.txt").string();
        const Json save =
            Call("save-report", {{"name", gun["name"]}, {"fields", gun["fields"]}, {"path", written}},
                 language.Name, language.Decimal);
        ASSERT_TRUE(save["ok"]) << save.dump();
        EXPECT_EQ(ReadBytes(written), ReadBytes(saved));
    }
}

TEST(PageCommands, ABadTextGivesTheCommandLinesMessageAndItsField) {
    const Json loaded = Call("load-report", {{"path", Reference}});
    Json gun = loaded["result"];
    // Field 2 is the barrel length, the one --set names below. A text that is no number still
    // answers ok: the refusal lies in the result, as a message and the field's index.
    gun["fields"][2] = "4.5x";
    const Json shot = Call("calculate", gun);
    ASSERT_TRUE(shot["ok"]);
    EXPECT_EQ(shot["result"]["field"], 2);
    const CliResult cli = RunCli({"run", Reference, "--set", "BarrelLengthMm=4.5x"}, Display::None);
    EXPECT_NE(cli.Err.find(shot["result"]["message"].get<std::string>()), std::string::npos) << cli.Err;
}

TEST(PageCommands, ARequestThatIsNotOneIsRefusedWithAMessage) {
    // In turn: no JSON, an array for an object, an unknown command, a command without its
    // arguments, and a limit given as text. Each must come back as an answer with a message, not
    // as an exception.
    for (const char* request : {"", "[1]", "{\"command\": \"nothing\"}", "{\"command\": \"ticks\"}",
                                "{\"command\": \"ticks\", \"arguments\": {\"low\": \"0\", \"high\": 1}}"}) {
        SCOPED_TRACE(request);
        const Json answer = Json::parse(web::AnswerPageRequest(request, [](double, double) {}));
        EXPECT_FALSE(answer["ok"]);
        EXPECT_FALSE(answer["message"].get<std::string>().empty());
    }
}

TEST(PageCommands, TicksAreRoundAndLabelledWithTheSeparator) {
    // The step here is 0.5 and the last tick 2, as 2.5 would lie past 2.3. The labels share one
    // decimal, so 0 reads 0,0, and the comma comes from Call's defaults.
    const Json ticks = Call("ticks", {{"low", 0.0}, {"high", 2.3}})["result"];
    EXPECT_EQ(ticks["ticks"], Json::parse("[0, 0.5, 1, 1.5, 2]"));
    EXPECT_EQ(ticks["labels"], Json::parse(R"(["0,0", "0,5", "1,0", "1,5", "2,0"])"));
}

} // namespace

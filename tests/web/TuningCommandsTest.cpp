// The page's sweep and target, held against ferolka-cli's sweep and solve for the same gun and
// settings: the table's cells, the value found, in both languages; the energy map's cells and
// contour; the progress of a long job; the messages of a session without a gun or a bad number.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/Examples.h"
#include "tests/web/PageRequests.h"

using namespace ferolka;
using namespace ferolka::test;

namespace {

// Goes to the page as the path of load-report and to the command line as its argument, so both
// sides compute from the same file.
const std::string Reference = (ExamplesDir / "reference-4.5mm.txt").string();

// A new session with the reference gun taken over, as "Převzít" puts the calculation's fields.
Json SessionWithReference(const Language& language) {
    // Each call builds a notebook of its own, so a test can change its copy freely. The gun is
    // loaded in the given language and with its separator, because the fields hold texts, not
    // numbers.
    Json notebook = Call("new-notebook", Json::object())["result"]["notebook"];
    const Json gun = Call("load-report", {{"path", Reference}}, language.Name, language.Decimal)["result"];
    const Json layout = Call("fields", Json::object(), language.Name)["result"]["fields"];
    notebook["gun"]["name"] = gun["name"];
    // The report's fields come as a bare list, and the layout gives the key for each position. The
    // two lists must therefore have the same order: the i-th text is stored under the i-th key.
    for (std::size_t i = 0; i < layout.size(); ++i)
        notebook["gun"]["fields"][layout[i]["key"].get<std::string>()] = gun["fields"][i];
    return notebook;
}

// Splits a printed table on white space, so the width of the columns doesn't matter. A title of
// two words becomes two entries, and a blank line stays as an empty row, which keeps the row
// numbers those of the printed lines.
std::vector<std::vector<std::string>> Words(const std::string& table) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        rows.emplace_back();
        for (std::string word; words >> word;)
            rows.back().push_back(word);
    }
    return rows;
}

// Works on its own copy and turns every comma into a point: "250,5" becomes "250.5", and a text
// that already has points comes back unchanged.
std::string WithPoint(std::string text) {
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

TEST(TuningCommands, TheSweepsTableHasTheCellsOfTheCommandLinesSweep) {
    for (const Language& language : Languages) {
        SCOPED_TRACE(language.Name);
        Json notebook = SessionWithReference(language);
        notebook["sweep"]["input"] = "MaxSpringForceN";
        notebook["sweep"]["points"] = 7;
        // The typed text carries the language's own separator, "250,5" or "250.5", so reading the
        // number is tested along with the sweep.
        const std::string from = std::string("250") + language.Decimal + "5";
        const Json answer =
            Call("sweep", {{"notebook", notebook}, {"texts", {{"from", from}, {"to", "520"}}}}, language.Name,
                 language.Decimal);
        ASSERT_TRUE(answer["ok"]) << answer.dump();
        const Json& rows = answer["result"]["rows"];
        // The arguments are written with a point whatever the locale. The output is compared
        // without conversion too, so it has to come with points under both locales.
        const CliResult cli = RunCli({"sweep", Reference, "--vary", "MaxSpringForceN=250.5:520:7"},
                                     Display::None, &language.Locale);
        ASSERT_EQ(cli.ExitCode, 0) << cli.Err;
        const auto expected = Words(cli.Out);
        // Both counts include the header row. The check must stop the test on a difference,
        // because the loop below uses the page's row numbers to index the command line's rows.
        ASSERT_EQ(rows.size(), expected.size());
        // The results' titles are the same words; the input's is the desktop's label, not the name.
        EXPECT_EQ(rows[0][1], expected[0][1] + " " + expected[0][2]);
        // Starts at 1 because the header was compared by itself above. From here on each cell has
        // to be a single word, since cell k is held against word k.
        for (std::size_t i = 1; i < rows.size(); ++i)
            for (std::size_t k = 0; k < expected[i].size(); ++k)
                EXPECT_EQ(WithPoint(rows[i][k].get<std::string>()), expected[i][k])
                    << "row " << i << " cell " << k;
        // The settings come back with the number read from the text, 250.5, and not with the text
        // itself.
        EXPECT_EQ(answer["result"]["settings"]["from"], 250.5);
        EXPECT_EQ(answer["result"]["curve"]["x"].size(), 7u);
    }
}

TEST(TuningCommands, TheTargetsAnswerIsTheValueTheCommandLineSolves) {
    struct Case {
        const char* Name;
        Json Target; // the notebook's "target" changed
        Json Texts;  // the typed numbers
        // What follows "solve" and the report's path on the command line; it has to describe the
        // same search as Target and Texts.
        std::vector<std::string> Cli;
    };
    // What a case leaves out comes from the new session. The first and third name no input, so the
    // session's own must be MaxSpringForceN. The third gives the page only a margin of 40 and the
    // command line the energy 9.6, so the session's limit less that margin has to come to 9.6.
    const Case cases[] = {
        {"energy",
         {{"goal", "energy"}},
         {{"from", "300"}, {"to", "500"}, {"energy", "9"}},
         {"--vary", "MaxSpringForceN=300:500", "--target", "energy=9"}},
        {"velocity",
         {{"goal", "velocity"}, {"input", "BarrelLengthMm"}},
         {{"from", "300"}, {"to", "600"}, {"velocity", "185"}},
         {"--vary", "BarrelLengthMm=300:600", "--target", "velocity=185"}},
        {"limit less margin",
         {{"goal", "limit_less_margin"}},
         {{"from", "300"}, {"to", "500"}, {"margin", "40"}},
         {"--vary", "MaxSpringForceN=300:500", "--target", "energy=9.6"}},
        {"maximum",
         {{"goal", "maximum"}, {"maximum", "efficiency"}, {"input", "PelletMassG"}},
         {{"from", "0.2"}, {"to", "1.5"}},
         {"--vary", "PelletMassG=0.2:1.5", "--maximize", "efficiency"}},
    };
    for (const Language& language : Languages) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language.Name) + " " + c.Name);
            Json notebook = SessionWithReference(language);
            // Merges the case's keys into the target and leaves its other settings as the new
            // session has them.
            notebook["target"].update(c.Target);
            Json texts = c.Texts;
            // The cases are written with points and shared by both languages, so the separator is
            // changed in a copy: "0.2" is typed as "0,2" where the language uses a comma.
            for (auto& [key, text] : texts.items())
                for (char& ch : text.get_ref<std::string&>())
                    if (ch == '.') ch = *language.Decimal;
            const Json answer =
                Call("target", {{"notebook", notebook}, {"texts", texts}}, language.Name, language.Decimal);
            ASSERT_TRUE(answer["ok"]) << answer.dump();
            std::vector<std::string> arguments = {"solve", Reference};
            arguments.insert(arguments.end(), c.Cli.begin(), c.Cli.end());
            const CliResult cli = RunCli(arguments, Display::None, &language.Locale);
            ASSERT_EQ(cli.ExitCode, 0) << cli.Err;
            // Only the first line of the output, the one with the value found, is compared.
            const std::string first = cli.Out.substr(0, cli.Out.find('\n'));
            const Json& apply = answer["result"]["apply"];
            // Compares whole texts, not numbers, so the page must round to the same digits as the
            // command line. The leading space belongs to the command line's line.
            EXPECT_EQ(" " + apply["key"].get<std::string>() + " = " + WithPoint(apply["text"]), first);
            EXPECT_EQ(answer["result"]["curve"]["x"].size(), 41u);
        }
    }
}

TEST(TuningCommands, TheEnergyMapHasACellAShotWithItsReadoutAndTheLimitsContour) {
    const Language& czech = Languages[0];
    Json notebook = SessionWithReference(czech);
    // The limit has to lie between the map's lowest and highest energy, or there would be no
    // contour to find below.
    notebook["limit_J"] = 8.8;
    notebook["sweep"]["input"] = "BarrelLengthMm";
    notebook["sweep"]["points"] = 4;
    // The second input's range is stored as numbers in the notebook, while the first input's
    // arrives as typed texts with the call.
    notebook["sweep"]["second"] = {
        {"on", true}, {"input", "MaxSpringForceN"}, {"from", 300.0}, {"to", 500.0}, {"points", 3}};
    const Json answer = Call("sweep", {{"notebook", notebook}, {"texts", {{"from", "350"}, {"to", "500"}}}});
    ASSERT_TRUE(answer["ok"]) << answer.dump();
    const Json& map = answer["result"]["map"];
    // Four barrel lengths times three forces. With rows = 3, cell 1 is i = 0, j = 1, so 350 mm
    // with the middle force of 300, 400 and 500 N; cell 11 is i = 3, j = 2, so 500 mm with 500 N.
    ASSERT_EQ(map["cells"].size(), 12u);
    EXPECT_EQ(map["columns"], 4);
    EXPECT_EQ(map["rows"], 3);
    // Cell i * rows + j: the first input's i-th value, the second's j-th; the lowest energy takes
    // the scale's first colour, the highest its last.
    EXPECT_NE(
        map["readouts"][1].get<std::string>().find("Délka hlavně [mm] = 350, Maximální síla [N] = 400: "),
        std::string::npos)
        << map["readouts"][1];
    EXPECT_EQ(map["cells"][0]["fill"], "#440154");
    EXPECT_EQ(map["cells"][11]["fill"], "#fde725");
    // Row 0 of the table is the header, so row 1 is the first shot, the same one as cell 0.
    EXPECT_EQ(map["cells"][0]["text"], answer["result"]["rows"][1][3]);
    EXPECT_FALSE(map["contour"].empty());
    EXPECT_EQ(map["legend"].back()["text"], "limit 8,8 J");
    // The scale lists its colours from the highest energy down: its first is the fill of cell 11.
    EXPECT_EQ(map["scale"]["colours"].front(), "#fde725");
}

TEST(TuningCommands, ALongSweepReportsItsProgressUpToItsShots) {
    const Language& czech = Languages[0];
    Json notebook = SessionWithReference(czech);
    notebook["sweep"]["points"] = 200;
    std::vector<double> done;
    double total = 0;
    // Goes through Ask because it takes a callback for the progress. No texts are sent, so the
    // sweep runs over the range stored in the notebook.
    const Json answer = Ask({{"command", "sweep"}, {"arguments", {{"notebook", notebook}}}},
                            [&](double d, double t) { done.push_back(d), total = t; });
    ASSERT_TRUE(answer["ok"]) << answer.dump();
    EXPECT_EQ(total, 200);
    // Has to stop the test when it fails, since back() below needs at least one report.
    ASSERT_GT(done.size(), 5u);
    // Equal neighbours pass, so a count may be reported twice but must not go back.
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
    EXPECT_EQ(done.back(), 200);
}

TEST(TuningCommands, ASessionWithoutAGunOrABadNumberIsRefusedWithTheDesktopsMessage) {
    const Json empty = Call("new-notebook", Json::object())["result"]["notebook"];
    for (const char* command : {"sweep", "target", "slider-shot"}) {
        SCOPED_TRACE(command);
        // One set of arguments serves all three commands; position is there for slider-shot, as
        // the other two are called without it elsewhere.
        const Json answer = Call(command, {{"notebook", empty}, {"position", 0}});
        EXPECT_FALSE(answer["ok"]);
        EXPECT_EQ(answer["message"], "Zbraň ladění zatím není: „Převzít“ ji převezme z okna výpočtu.");
    }
    const Json notebook = SessionWithReference(Languages[0]);
    // The text holds two letters O in place of zeros. The message must quote it as typed, so that
    // the user can find the field.
    const Json bad = Call("sweep", {{"notebook", notebook}, {"texts", {{"from", "3OO"}}}});
    EXPECT_FALSE(bad["ok"]);
    EXPECT_NE(bad["message"].get<std::string>().find("3OO"), std::string::npos) << bad.dump();
    // Settings keep what a field that holds no number saves: a new session's value.
    const Json kept =
        Call("sweep-settings", {{"notebook", notebook}, {"texts", {{"from", "3OO"}, {"to", "4,5"}}}});
    // Where sweep refuses the bad text, sweep-settings succeeds and replaces just that field; the
    // valid "4,5" beside it is still stored as 4.5.
    EXPECT_EQ(kept["result"]["settings"]["from"], 0.0);
    EXPECT_EQ(kept["result"]["settings"]["to"], 4.5);
}

TEST(TuningCommands, TheRangesStartAroundTheGunsValueAndKeepATypedOneThatHoldsIt) {
    const Json notebook = SessionWithReference(Languages[0]);
    const Json texts = Call("tuning-texts", {{"notebook", notebook}})["result"];
    EXPECT_EQ(texts["sweep"]["from"], "360"); // 450 mm less a fifth
    EXPECT_EQ(texts["sweep"]["to"], "540");
    EXPECT_EQ(texts["target"]["from"], "280"); // 400 N less 30 %
    EXPECT_EQ(texts["target"]["energy"], "7,5");
    // Asks for the sweep's range with the two typed bounds; keep says whether they may stay.
    const auto range = [&](const char* from, const char* to, bool keep) {
        return Call("tuning-range", {{"notebook", notebook},
                                     {"part", "sweep"},
                                     {"from", from},
                                     {"to", to},
                                     {"keep", keep}})["result"];
    };
    // The gun's barrel is 450 mm. 400 to 500 holds it and stays; 460 to 500 does not, so the range
    // starts again at 360; with keep false even 400 to 500 gives way to 360 to 540.
    EXPECT_EQ(range("400", "500", true)["from"], "400");
    EXPECT_EQ(range("460", "500", true)["from"], "360");
    EXPECT_EQ(range("400", "500", false)["to"], "540");
}

} // namespace

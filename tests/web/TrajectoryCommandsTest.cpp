// The page's "Dráha" held against ferolka-cli: the same table, range card, fitted BC and pellet
// choice for the same settings, in both languages with both separators, and the tab's messages.

#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/CliRunner.h"
#include "tests/support/Examples.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PelletFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/web/PageLanguages.h"
#include "web/core/PageCommands.h"

using namespace ferolka;
using namespace ferolka::test;
using web::Json;

namespace {

using Language = PageLanguage;
const auto& Languages = PageLanguages;

// Takes the whole row of PageLanguages, so that a request's language and separator cannot be mixed
// up, and drops the progress reports.
Json Call(const std::string& command, const Json& arguments, const Language& language) {
    return Json::parse(web::AnswerPageRequest(Json{{"command", command},
                                                   {"language", language.Name},
                                                   {"decimal", language.Decimal},
                                                   {"arguments", arguments}}
                                                  .dump(),
                                              [](double, double) {}));
}

Json NewNotebook() {
    return Call("new-notebook", Json::object(), Languages[0])["result"]["notebook"];
}

// The texts of the command line with the page's separator (the command line writes points).
std::string WithSeparator(const std::string& text, const Language& language) {
    // A point is changed only between two digits, so 0.547 becomes 0,547 while a point that ends a
    // word or a sentence stays. In English the point is replaced by itself.
    return std::regex_replace(text, std::regex("(\\d)\\.(\\d)"), std::string("$1") + language.Decimal + "$2");
}

// Words of a line, whatever the columns' widths.
std::string Words(const std::string& line) {
    // Reading by words drops leading, trailing and repeated blanks, so "  10   -3.5 " becomes "10
    // -3.5" and a blank line becomes an empty text.
    std::istringstream in(line);
    std::string word, words;
    while (in >> word)
        words += (words.empty() ? "" : " ") + word;
    return words;
}

// Blank lines are kept as empty texts and count in the size, which the tests compare with the
// number of rows. A newline at the very end adds no line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(Words(line));
    return lines;
}

// Brings a row of cells into the same form as Lines, so the two can be compared directly. An empty
// cell leaves no trace, and a cell of several words is no different from several cells.
std::string RowWords(const Json& row) {
    std::string joined;
    for (const Json& cell : row)
        joined += cell.get<std::string>() + " ";
    return Words(joined);
}

// A typed flight: 170 m/s, the 0.547 g pellet with BC 0.025 zeroed at 15 m, 0 to 40 m by 10 m.
Json TypedFields(const Language& language) {
    // Only the mass and the BC have decimals, so only they depend on the separator; the other
    // values are whole numbers.
    const std::string d = language.Decimal;
    return {{"pellet_mass_g", "0" + d + "547"},
            {"velocity_m_s", "170"},
            {"bc", "0" + d + "025"},
            {"zero_m", "15"},
            {"range_from_m", "0"},
            {"range_to_m", "40"},
            {"range_step_m", "10"}};
}
// The same flight as TypedFields, in the command line's words and with its points. The two have to
// be changed together, or the comparisons below would be of different flights.
const std::vector<std::string> TypedOptions = {"--velocity", "170",    "--mass", "0.547",   "--bc",
                                               "0.025",      "--zero", "15",     "--range", "0:40:10"};

// A new notebook takes the velocity from the model, which needs a gun. Switching the source to
// typed lets the velocity field be used without one.
Json TypedNotebook() {
    Json notebook = NewNotebook();
    notebook["trajectory"]["velocity_source"] = "typed";
    return notebook;
}

// The shipped catalogue of the source tree and no user's, for the page's core and the command line.
class TrajectoryCommands : public testing::Test {
  protected:
    // Has to stand before dataHome_, which takes its path: members are made in the order of their
    // declaration and destroyed in the reverse one, so the folder outlives the variable that
    // points to it.
    TempFolder home_;
    ScopedVariable shipped_{"FEROLKA_PELLETS", ShippedPellets.c_str()};
    ScopedVariable dataHome_{"XDG_DATA_HOME", home_.Path().c_str()};
};

TEST_F(TrajectoryCommands, TheTableIsTheCommandLinesWithTheHoldoverInCentimetresBeside) {
    for (const Language& language : Languages) {
        SCOPED_TRACE(language.Name);
        const Json answer =
            Call("trajectory", {{"notebook", TypedNotebook()}, {"fields", TypedFields(language)}}, language);
        ASSERT_TRUE(answer["ok"]) << answer.dump();
        const Json& rows = answer["result"]["rows"];
        std::vector<std::string> args = {"trajectory"};
        args.insert(args.end(), TypedOptions.begin(), TypedOptions.end());
        const CliResult cli = RunCli(args, Display::None, &language.Locale);
        ASSERT_EQ(cli.ExitCode, 0) << cli.Err;
        const std::vector<std::string> lines = Lines(WithSeparator(cli.Out, language));
        // The first line and the first row are the headings. They count here but are not compared,
        // as the two tables name and order their columns differently.
        ASSERT_EQ(lines.size(), rows.size());
        // The window's columns: range, drop, holdover cm, mil, MOA, velocity, energy, time, drift;
        // the command line's: range, drop, velocity, energy, time, drift, mil, MOA.
        for (std::size_t r = 1; r < rows.size(); ++r) {
            const Json& row = rows[r];
            // Puts the page's row into the command line's order. Cell 2, the holdover in
            // centimetres, has no counterpart there and is left out; mil and MOA, cells 3 and 4,
            // move to the end.
            const Json shared = {row[0], row[1], row[5], row[6], row[7], row[8], row[3], row[4]};
            EXPECT_EQ(RowWords(shared), lines[r]);
        }
        // The mass comes back as a JSON number, so 0,547 typed on the Czech page must have been
        // read with its comma.
        EXPECT_EQ(answer["result"]["trajectory"]["pellet_mass_g"], 0.547);
        // The curve has its own 201 points, far more than the table has rows, so it is not drawn
        // from the table's 10 m steps.
        EXPECT_EQ(answer["result"]["drop"]["x"].size(), 201u);
    }
}

TEST_F(TrajectoryCommands, TheGunOfAnOpenedNotebookFliesWithEitherSeparator) {
    // The notebook keeps the fields with the points they were typed with.
    const std::string kept = std::string(FEROLKA_SOURCE_DIR) + "/tests/files/fixtures/kept-shots.ferolka";
    for (const Language& language : Languages) {
        SCOPED_TRACE(language.Name);
        const Json opened = Call("open-notebook", {{"path", kept}, {"name", "kept-shots.ferolka"}}, language);
        ASSERT_TRUE(opened["ok"]) << opened.dump();
        // The notebook goes back just as open-notebook gave it, next to fields typed with the
        // page's separator, so reading the gun must not rely on the separator of the request. Only
        // success is checked here, not the figures.
        const Json answer =
            Call("trajectory",
                 {{"notebook", opened["result"]["notebook"]}, {"fields", TypedFields(language)}}, language);
        EXPECT_TRUE(answer["ok"]) << answer.dump();
    }
}

TEST_F(TrajectoryCommands, TheRangeCardFliesTheTablesFlight) {
    // The English row is used because its point lets the streams below read the numbers directly,
    // and a comma would clash with the one between the CSV's cells.
    const Language& language = Languages[1];
    const Json answer =
        Call("range-card", {{"notebook", TypedNotebook()}, {"fields", TypedFields(language)}}, language);
    ASSERT_TRUE(answer["ok"]) << answer.dump();
    const std::string csv = answer["result"]["csv"];
    TempFolder folder;
    const std::string path = (folder.Path() / "card.csv").string();
    std::vector<std::string> args = {"rangecard", "--csv", path, "--pdf",
                                     (folder.Path() / "card.pdf").string()};
    args.insert(args.end(), TypedOptions.begin(), TypedOptions.end());
    const CliResult card = RunCli(args, Display::None, &language.Locale);
    // The same run is asked for a PDF as well, so it can fail where the program cannot draw. The
    // byte comparison is then passed over, and the card is still held against the table below.
    if (card.ExitCode == 0) EXPECT_EQ(csv, ReadBytes(path)); // where the command line draws PDFs
    // Its drop and velocity are the table's, at the table's precision.
    args = {"trajectory"};
    args.insert(args.end(), TypedOptions.begin(), TypedOptions.end());
    const std::vector<std::string> table = Lines(RunCli(args, Display::None, &language.Locale).Out);
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line.rfind("range_m,drop_mm,", 0), 0u);
    // The card's heading has been read already, and r starts at 1 to pass over the table's
    // heading, so both sides begin with the first distance. table.at throws if the card has more
    // rows than the table.
    for (std::size_t r = 1; std::getline(lines, line); ++r) {
        double range, drop, clicks, mil, moa, velocity;
        char c;
        std::istringstream cells(line);
        // c takes the comma after each number. Clicks, mil and MOA are read only to reach the
        // velocity in the sixth cell.
        cells >> range >> c >> drop >> c >> clicks >> c >> mil >> c >> moa >> c >> velocity;
        std::istringstream shown(table.at(r));
        double shownRange, shownDrop, shownVelocity;
        shown >> shownRange >> shownDrop >> shownVelocity;
        // The card is finer than the table, so the tolerances are half of the table's last digit:
        // 0.05 for one decimal, 0.005 for two. A range of 10.04 shown as 10.0 would pass, 10.06
        // would not.
        EXPECT_NEAR(range, shownRange, 0.05);
        EXPECT_NEAR(drop, shownDrop, 0.05);
        EXPECT_NEAR(velocity, shownVelocity, 0.005);
    }
}

TEST_F(TrajectoryCommands, TheFittedBcIsTheCommandLines) {
    for (const Language& language : Languages) {
        SCOPED_TRACE(language.Name);
        const std::string d = language.Decimal;
        const Json answer = Call("bc-fit",
                                 {{"notebook", NewNotebook()},
                                  {"near", {{"distance", "0"}, {"velocity", "175"}}},
                                  {"far", {{"distance", "30"}, {"velocity", "150" + d + "5"}}}},
                                 language);
        ASSERT_TRUE(answer["ok"]) << answer.dump();
        // The same two measurements in the command line's form, velocity before distance: 175 m/s
        // at 0 m and 150.5 m/s at 30 m.
        const CliResult cli =
            RunCli({"bc", "--near", "175@0", "--far", "150.5@30"}, Display::None, &language.Locale);
        ASSERT_EQ(cli.ExitCode, 0) << cli.Err;
        const std::vector<std::string> lines = Lines(cli.Out);
        // The line is compared without changing its separator, so it carries the point in both
        // languages. The bc beside it follows the page's separator, which the next check shows.
        EXPECT_EQ(answer["result"]["line"], lines[0]);
        EXPECT_EQ(WithSeparator(lines[0], language), "BC = " + answer["result"]["bc"].get<std::string>());
        const Json& rows = answer["result"]["rows"];
        // The command line prints the BC as its first line and the table after it, so row r of the
        // page stands on line r + 1.
        ASSERT_EQ(rows.size() + 1, lines.size());
        for (std::size_t r = 0; r < rows.size(); ++r)
            EXPECT_EQ(RowWords(rows[r]), Words(WithSeparator(lines[r + 1], language)));
    }
}

TEST_F(TrajectoryCommands, ThePelletsForTheGunAreTheCommandLines) {
    const std::string reference = (ExamplesDir / "reference-4.5mm.txt").string();
    for (const Language& language : Languages) {
        SCOPED_TRACE(language.Name);
        Json notebook = NewNotebook();
        const Json gun = Call("load-report", {{"path", reference}}, language)["result"];
        notebook["gun"] = {{"name", gun["name"]}, {"fields", Json::object()}};
        // load-report gives the fields as a list, while the notebook keeps them under their keys.
        // The fields command lists the keys in the same order, so the i-th key belongs to the i-th
        // text.
        const Json keys = Call("fields", Json::object(), language)["result"]["fields"];
        for (std::size_t i = 0; i < keys.size(); ++i)
            notebook["gun"]["fields"][keys[i]["key"].get<std::string>()] = gun["fields"][i];
        const Json answer =
            Call("pellet-choice", {{"notebook", notebook}, {"fields", {{"range_to_m", "50"}}}}, language);
        ASSERT_TRUE(answer["ok"]) << answer.dump();
        const CliResult cli =
            RunCli({"pellets", "--gun", reference, "--at", "50"}, Display::None, &language.Locale);
        ASSERT_EQ(cli.ExitCode, 0) << cli.Err;
        const std::vector<std::string> lines = Lines(cli.Out);
        const Json& rows = answer["result"]["rows"];
        // The command line has one line more than the page has rows, ahead of the table, hence the
        // shift by one in the loop.
        ASSERT_EQ(rows.size() + 1, lines.size());
        for (std::size_t r = 0; r < rows.size(); ++r)
            // (The command line's numbers take the point; the pellets' names may hold one.)
            EXPECT_EQ(std::regex_replace(RowWords(rows[r]), std::regex("(\\d),(\\d)"), "$1.$2"),
                      lines[r + 1]);
        // The rows include the heading, the list of pellets does not.
        EXPECT_EQ(answer["result"]["pellets"].size(), rows.size() - 1);
    }
}

TEST_F(TrajectoryCommands, ABadFieldGivesTheTabsMessageAndItsKey) {
    struct Case {
        const char* Key;
        const char* Text;
        const char* Said; // in English
    };
    // The three kinds of refusal: a text that is no number, a number outside the allowed range,
    // and a zero where a value above 0 is needed. The first two messages have to quote what was
    // typed.
    const Case cases[] = {
        {"bc", "0.02x", "0.02x"},
        {"zero_m", "20000", "20000"},
        {"click", "0", "above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        Json fields = TypedFields(Languages[1]);
        // The click is not among the typed fields, so this adds it; the other two replace a good
        // value.
        fields[c.Key] = c.Text;
        const Json answer =
            Call("trajectory", {{"notebook", TypedNotebook()}, {"fields", fields}}, Languages[1]);
        // A refused field is still an answered request: ok stays true, and the result holds the
        // message and the key of the field in place of a table.
        ASSERT_TRUE(answer["ok"]) << answer.dump();
        EXPECT_EQ(answer["result"]["field"], c.Key);
        EXPECT_NE(answer["result"]["message"].get<std::string>().find(c.Said), std::string::npos)
            << answer["result"]["message"];
    }
    // The model's velocity needs the gun first.
    const Json answer = Call("trajectory", {{"notebook", NewNotebook()}}, Languages[0]);
    EXPECT_NE(answer["result"]["message"].get<std::string>().find("Převzít"), std::string::npos)
        << answer.dump();
}

TEST_F(TrajectoryCommands, TheCatalogueListsTheShippedPelletsWithTheSeparator) {
    for (const Language& language : Languages) {
        const Json answer = Call("pellet-catalogue", Json::object(), language)["result"];
        ASSERT_FALSE(answer["pellets"].empty());
        const Json& first = answer["pellets"][0];
        // Row 0 is the heading, so the first pellet is in row 1.
        EXPECT_EQ(answer["rows"][1][0], first["name"]);
        EXPECT_NE(first["mass"].get<std::string>().find(language.Decimal), std::string::npos);
        // calibreIndex is a position in the list of calibres sent along with the pellets, so it
        // must stay below the list's size.
        EXPECT_LT(first["calibreIndex"].get<int>(), static_cast<int>(answer["calibres"].size()));
    }
    // A user's own file joins the list; a bad line is named.
    TempFolder folder;
    const auto own = folder.Path() / "pellets.csv";
    // The second line stops after two cells. It must be reported as the one problem without
    // costing the good line before it, which comes last in the list, after the shipped pellets.
    WriteBytes(own, "Own pellet,4.5,0.6,0.03,G1,me\nbroken,4.5\n");
    const Json answer = Call("pellet-catalogue", {{"catalogue", own.string()}}, Languages[1])["result"];
    EXPECT_EQ(answer["pellets"].back()["name"], "Own pellet");
    ASSERT_EQ(answer["problems"].size(), 1u);
}

} // namespace

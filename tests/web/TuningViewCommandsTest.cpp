// The page's comparison, spread and ladder held against ferolka-cli's compare, spread and ladder
// for the same guns, seed and strings, in both languages and with both separators.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/NumberText.h"
#include "tests/support/CliRunner.h"
#include "tests/support/Examples.h"
#include "tests/web/PageLanguages.h"
#include "web/core/PageCommands.h"

using namespace ferolka;
using namespace ferolka::test;
using web::Json;

namespace {

// Runs each test once per page language. The helpers send requests with that language and
// separator and run the command line under its locale, so a test body names neither.
class TuningViews : public ::testing::TestWithParam<PageLanguage> {
  protected:
    // Returns the whole answer, refusals included; tests that expect a refusal use this one. The
    // progress reports of every call gather in progress_.
    Json Call(const std::string& command, const Json& arguments) {
        const Json request = {{"command", command},
                              {"language", GetParam().Name},
                              {"decimal", GetParam().Decimal},
                              {"arguments", arguments}};
        return Json::parse(web::AnswerPageRequest(
            request.dump(), [this](double done, double total) { progress_.push_back(done / total); }));
    }
    // For calls that must succeed. A refusal is recorded as a failure with the full answer, but it
    // does not stop the test.
    Json Result(const std::string& command, const Json& arguments) {
        const Json answer = Call(command, arguments);
        EXPECT_TRUE(answer["ok"]) << answer.dump();
        return answer["result"];
    }
    // A new session's notebook with the gun of an example's report, as "Převzít" takes it.
    Json NotebookOf(const std::string& example) {
        Json notebook = Result("new-notebook", {})["notebook"];
        TakeGun(notebook, example);
        return notebook;
    }
    // Replaces just the gun's name and fields. Shots already kept stay in the notebook, which is
    // how the comparison gets two different guns into one session.
    void TakeGun(Json& notebook, const std::string& example) {
        const Json loaded = Result("load-report", {{"path", (ExamplesDir / example).string()}});
        const Json keys = Result("fields", {})["fields"];
        notebook["gun"]["name"] = loaded["name"];
        // Keys and texts are matched by position, so both commands must list the fields in the
        // same order.
        for (std::size_t i = 0; i < keys.size(); ++i)
            notebook["gun"]["fields"][keys[i]["key"].get<std::string>()] = loaded["fields"][i];
    }
    CliResult Cli(const std::vector<std::string>& arguments) {
        const CliResult cli = RunCli(arguments, Display::None, &GetParam().Locale);
        EXPECT_EQ(cli.ExitCode, 0) << cli.Err;
        return cli;
    }
    // Finished fractions, 1.0 at the end of a job. It is not emptied between calls, so a test that
    // looks at one job clears it first.
    std::vector<double> progress_;
};

// A row's texts as the command line's table spaces them: the words, with the point for the
// command line's numbers.
std::string Words(const Json& cells, std::size_t from = 0) {
    // Puts one space before each word, so a result that isn't empty starts with a space: the cells
    // "Energy [J]" and "7.5" give " Energy [J] 7.5". An empty cell leaves no trace, and from skips
    // the leading cells.
    std::string words;
    for (std::size_t i = from; i < cells.size(); ++i) {
        std::istringstream split(cells[i].get<std::string>());
        for (std::string word; split >> word;)
            words += " " + word;
    }
    return words;
}
// Changes the commas in words as well as those in numbers, so a text with commas of its own
// matches only if the other side is converted too.
std::string PointWords(const Json& cells, std::size_t from = 0) {
    std::string words = Words(cells, from);
    for (char& c : words)
        if (c == ',') c = '.';
    return words;
}
// Passes each line through Words as a single cell, which brings printed lines and page rows to the
// same form. A blank line becomes an empty string and keeps its place.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream split(text);
    for (std::string line; std::getline(split, line);)
        lines.push_back(Words(Json::array({line})));
    return lines;
}

TEST_P(TuningViews, TheComparisonTableIsTheCommandLines) {
    Json notebook = NotebookOf("reference-4.5mm.txt");
    // keep-shot hands back a changed notebook. It has to replace the old one, or the second shot
    // would be kept in a session without the first.
    notebook = Result("keep-shot", {{"notebook", notebook}})["notebook"];
    TakeGun(notebook, "rifle-4.5mm.txt");
    notebook = Result("keep-shot", {{"notebook", notebook}})["notebook"];
    ASSERT_EQ(notebook["kept_shots"].size(), 2u);
    EXPECT_EQ(notebook["kept_shots"][1]["label"], "B");

    const Json compared = Result("compare", {{"notebook", notebook}, {"x", 0}, {"y", 0}});
    const std::vector<std::string> cli = Lines(Cli({"compare", (ExamplesDir / "reference-4.5mm.txt").string(),
                                                    (ExamplesDir / "rifle-4.5mm.txt").string()})
                                                   .Out);
    // The command line: the files, a blank line, the header, the names, then the rows (a blank
    // line between the inputs and the results).
    ASSERT_GT(cli.size(), 5u);
    EXPECT_EQ(Words(compared["header"]), cli[3]);
    std::vector<std::string> rows(cli.begin() + 5, cli.end());
    // The page has no row for the blank line between inputs and results, so it must go before the
    // rows are counted and paired.
    std::erase(rows, "");
    ASSERT_EQ(compared["rows"].size(), rows.size());
    // PointWords also alters commas within a row's words. Under a comma language the command
    // line's row is therefore put through the same change; under a point language it is compared
    // as printed.
    for (std::size_t r = 0; r < rows.size(); ++r)
        EXPECT_EQ(PointWords(compared["rows"][r]),
                  GetParam().Decimal == std::string(",") ? PointWords(Json::array({rows[r]})) : rows[r])
            << r;
    ASSERT_EQ(compared["shots"].size(), 2u);
    // Colours follow the order of keeping: the first shot is red, the second blue.
    EXPECT_EQ(compared["shots"][0]["colour"], "#ff0000");
    EXPECT_EQ(compared["shots"][1]["colour"], "#0000ff");
    EXPECT_EQ(compared["shots"][0]["x"].size(), compared["shots"][0]["y"].size());
    // Without this, two empty curves would pass the comparison of lengths above.
    EXPECT_FALSE(compared["shots"][0]["x"].empty());
}

TEST_P(TuningViews, KeepingAShotNeedsAGunAndRoomForIt) {
    Json notebook = Result("new-notebook", {})["notebook"];
    // A new session has no gun yet, so there is nothing to keep.
    EXPECT_FALSE(Call("keep-shot", {{"notebook", notebook}})["ok"]);
    TakeGun(notebook, "reference-4.5mm.txt");
    // Four shots fill the session. Result checks that each of them is accepted, so the refusal
    // below belongs to the fifth alone.
    for (int i = 0; i < 4; ++i)
        notebook = Result("keep-shot", {{"notebook", notebook}})["notebook"];
    const Json fifth = Call("keep-shot", {{"notebook", notebook}});
    EXPECT_FALSE(fifth["ok"]);
    // The wording differs by language, so the test asks only that there is a message.
    EXPECT_FALSE(fifth["message"].get<std::string>().empty());
}

TEST_P(TuningViews, TheSpreadsFiguresAreTheCommandLinesForTheSameSeed) {
    Json notebook = NotebookOf("rifle-4.5mm.txt");
    // The fields offered for this gun are sent back with only the seed and the number of shots
    // changed, so the deviations stay those the page proposes.
    Json fields = Result("spread-fields", {{"notebook", notebook}});
    fields["notebook"] = notebook;
    fields["seed"] = "7";
    fields["shots"] = "60";
    notebook = Result("spread-settings", fields)["notebook"];
    // The texts "7" and "60" are stored as numbers.
    EXPECT_EQ(notebook["spread"]["seed"], 7);
    EXPECT_EQ(notebook["spread"]["shots"], 60);
    // Drops whatever earlier calls reported, so that the checks below see the spread's progress
    // alone.
    progress_.clear();
    const Json spread = Result("spread", {{"notebook", notebook}});
    EXPECT_FALSE(progress_.empty());
    EXPECT_EQ(progress_.back(), 1.0);
    // The two deviations, 2 for the pellet's mass and 10 for friction, spell out what the page
    // proposed by itself. The figures agree only while both sides use the same deviations, seed
    // and number of shots.
    const std::vector<std::string> cli =
        Lines(Cli({"spread", (ExamplesDir / "rifle-4.5mm.txt").string(), "--shots", "60", "--sd",
                   "PelletMassG=2", "--sd", "FrictionCoefficient=10", "--seed", "7"})
                  .Out);
    ASSERT_GE(cli.size(), 5u);
    EXPECT_EQ(Words(spread["header"]), cli[1]);
    ASSERT_EQ(spread["rows"].size(), 2u);
    for (std::size_t r = 0; r < 2; ++r)
        EXPECT_EQ(PointWords(spread["rows"][r]), cli[2 + r]);
    EXPECT_EQ(PointWords(Json::array({spread["overLimit"]})), cli[4]);
    int counted = 0;
    for (const Json& count : spread["histogram"]["counts"])
        counted += count.get<int>();
    // Each of the 60 shots must fall into a bin, those at the edges included.
    EXPECT_EQ(counted, 60);
}

TEST_P(TuningViews, TheLaddersValuesAndTableAreTheCommandLines) {
    Json notebook = NotebookOf("reference-4.5mm.txt");
    const std::filesystem::path fixtures = ExamplesDir.parent_path() / "tests/contract/fixtures";
    std::vector<std::string> arguments = {"ladder", (ExamplesDir / "reference-4.5mm.txt").string(),
                                          "--vary", "MaxSpringForceN",
                                          "--fit",  "BarrelResistance"};
    Json values = Json::array();
    // Each force gives one string to both sides: the notebook gets the velocities read here, the
    // command line the path of the same file.
    for (const char* force : {"380", "420", "460"}) {
        const std::string name = std::string("ladder-spring-") + force + ".txt";
        std::ifstream file(fixtures / name);
        Json velocities = Json::array();
        for (std::string line; std::getline(file, line);)
            if (!line.empty() && line[0] != '#') // "225.3 m/s", whatever the test's locale
                velocities.push_back(ReadNumber(line.substr(0, line.find(' ')), '.').Value);
        // The pellet's mass must equal the "@0.5" in the command line's argument below.
        notebook["strings"].push_back({{"file", name},
                                       {"format", "list"},
                                       {"unit", "m/s"},
                                       {"velocities_m_s", velocities},
                                       {"pellet_mass_g", 0.5}});
        // Values and strings are matched by position, so both lists grow in the same pass.
        values.push_back(force);
        arguments.insert(arguments.end(),
                         {"--string", std::string(force) + "=" + (fixtures / name).string() + "@0.5"});
    }
    // The positions 11 and 3 must select the inputs that the command line names, MaxSpringForceN
    // and BarrelResistance. With -1 as second, one fitted input comes back.
    notebook = Result("ladder-settings", {{"notebook", notebook},
                                          {"varied", 11},
                                          {"fit", 3},
                                          {"second", -1},
                                          {"points", "41"},
                                          {"values", values}})["notebook"];
    const Json ladder = Result("ladder", {{"notebook", notebook}});
    ASSERT_EQ(ladder["notebook"]["ladder_fits"].size(), 1u);
    const std::vector<std::string> cli = Lines(Cli(arguments).Out);
    // The value found, the header and one row for each of the three strings.
    ASSERT_EQ(cli.size(), 5u);
    // The command line names the input by its name and the string by its path; the page as the
    // window, by its label and the file's name.
    // The window shows the value found rounded as its field's texts are; the command line all of it.
    const std::string fitted = PointWords(ladder["fitted"]);
    // Skips the three characters of " = " and leaves the number alone; the labels before it differ
    // between the two sides.
    const std::string shown = fitted.substr(fitted.find(" = ") + 3);
    // Counts the decimals shown, to allow half a unit of the last one: "0.12" has two, so the full
    // value may differ by 0.005. A whole number allows 0.5.
    const std::size_t point = shown.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(shown.size() - point - 1);
    EXPECT_NEAR(ReadNumber(shown, '.').Value, ReadNumber(cli[0].substr(cli[0].find(" = ") + 3), '.').Value,
                0.5 * std::pow(10.0, -decimals))
        << fitted << " against " << cli[0];
    ASSERT_EQ(ladder["rows"].size(), 3u);
    for (std::size_t r = 0; r < 3; ++r) {
        const Json& row = ladder["rows"][r];
        // The first word is the value and the second the path, which must hold no spaces for this
        // split to work.
        std::istringstream split(cli[2 + r]);
        std::string value, file;
        split >> value >> file;
        EXPECT_EQ(PointWords(Json::array({row[0]})), " " + value);
        EXPECT_EQ(std::filesystem::path(file).filename(), row[1].get<std::string>());
        // What follows the path begins with a space, just as PointWords starts its text, so the
        // remaining cells compare directly.
        EXPECT_EQ(PointWords(row, 2), cli[2 + r].substr(cli[2 + r].find(file) + file.size()));
    }
    EXPECT_EQ(ladder["picture"]["values"].size(), 3u);
    EXPECT_EQ(ladder["picture"]["curveInput"].size(), 41u);
}

TEST_P(TuningViews, ALadderWithoutValuesSaysWhatIsMissing) {
    Json notebook = NotebookOf("reference-4.5mm.txt");
    // The notebook has a gun but neither strings nor values, so the refusal is not about the gun.
    const Json answer = Call("ladder", {{"notebook", notebook}});
    EXPECT_FALSE(answer["ok"]);
    EXPECT_FALSE(answer["message"].get<std::string>().empty());
}

// The language's name becomes the end of each test's name, so it must be unique and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(BothLanguages, TuningViews, ::testing::ValuesIn(PageLanguages),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

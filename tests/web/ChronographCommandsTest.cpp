// The page's Chronograf tab through its entry, held against ferolka-cli's chrono and calibrate:
// the same figures of every string, the same message naming a file it refuses, the same fit.

#include <string>

#include <gtest/gtest.h>

#include "engine/InputFields.h"
#include "tests/support/CliRunner.h"
#include "tests/support/Examples.h"
#include "web/core/PageCommands.h"

using namespace ferolka;
using namespace ferolka::test;
using web::Json;

namespace {

Json Call(const std::string& command, const Json& arguments) {
    const Json request = {
        {"command", command}, {"language", "en"}, {"decimal", "."}, {"arguments", arguments}};
    return Json::parse(web::AnswerPageRequest(request.dump(), [](double, double) {}));
}

const LocaleVariables English = {"en", "en_US.UTF-8", "", ""};
const std::filesystem::path Chrono = ExamplesDir / "chrono";
const std::filesystem::path Fixtures = std::filesystem::path(FEROLKA_SOURCE_DIR) / "tests/files/fixtures";

Json NewNotebook() {
    return Call("new-notebook", Json::object())["result"]["notebook"];
}

Json Opened(Json notebook, const std::filesystem::path& file) {
    const Json answer = Call(
        "chrono-open", {{"notebook", notebook}, {"path", file.string()}, {"name", file.filename().string()}});
    return answer["ok"] ? answer["result"]["notebook"] : answer;
}

// Each cell of a figures' row in the command line's row of the same label, in order.
void ExpectRowIn(const Json& row, const std::string& out) {
    const std::size_t line = out.find(" " + row[0].get<std::string>() + " ");
    ASSERT_NE(line, std::string::npos) << row.dump() << "\n" << out;
    const std::string text = out.substr(line, out.find('\n', line) - line);
    std::size_t at = 0;
    for (std::size_t i = 1; i < row.size(); ++i) {
        at = text.find(" " + row[i].get<std::string>(), at);
        ASSERT_NE(at, std::string::npos) << row.dump() << "\n" << text;
        ++at;
    }
}

TEST(ChronographCommands, EveryStringHasTheFiguresOfTheCommandLine) {
    for (const char* name : {"xero-0.51g.csv", "labradar-0.55g.csv", "list-0.68g.txt"}) {
        SCOPED_TRACE(name);
        const Json notebook = Opened(NewNotebook(), Chrono / name);
        ASSERT_TRUE(notebook.contains("strings")) << notebook.dump();
        const Json view = Call("chrono-view", {{"notebook", notebook}})["result"];
        ASSERT_EQ(view["strings"].size(), 1u);
        const CliResult cli = RunCli({"chrono", (Chrono / name).string()}, Display::None, &English);
        ASSERT_EQ(cli.ExitCode, 0) << cli.Err;
        EXPECT_NE(cli.Out.find(" Shots: " + view["strings"][0]["cells"][2].get<std::string>() + "\n"),
                  std::string::npos);
        for (std::size_t r = 1; r < view["strings"][0]["figures"].size(); ++r)
            ExpectRowIn(view["strings"][0]["figures"][r], cli.Out);
    }
}

TEST(ChronographCommands, AFileOfSeveralSeriesGivesAStringEachNamedWithItsNumber) {
    const Json notebook = Opened(NewNotebook(), Fixtures / "magnetospeed-log.csv");
    ASSERT_TRUE(notebook.contains("strings")) << notebook.dump();
    ASSERT_EQ(notebook["strings"].size(), 2u);
    EXPECT_EQ(notebook["strings"][1]["file"], "magnetospeed-log.csv #2");
}

TEST(ChronographCommands, AFileRefusedGivesTheCommandLinesMessageNamingIt) {
    for (const char* name :
         {"xero-cut.fit", "labradar-unknown-distance-unit.csv", "xero-weight-overflows.csv"}) {
        SCOPED_TRACE(name);
        const Json answer = Opened(NewNotebook(), Fixtures / name);
        ASSERT_FALSE(answer["ok"]);
        const std::string path = (Fixtures / name).string();
        const CliResult cli = RunCli({"chrono", path}, Display::None, &English);
        const std::string message = cli.Err.substr(cli.Err.find(path + ": ") + path.size() + 2);
        EXPECT_EQ(answer["message"].get<std::string>() + "\n", std::string(name) + ": " + message);
    }
}

TEST(ChronographCommands, AFitIsTheCommandLinesAndTypedMassesAreRead) {
    const std::string reference = (ExamplesDir / "reference-4.5mm.txt").string();
    const Json gun = Call("load-report", {{"path", reference}})["result"];
    Json notebook = NewNotebook();
    notebook["gun"]["name"] = gun["name"];
    for (int i = 0; i < InputFieldCount; ++i)
        notebook["gun"]["fields"][std::string(InputFieldNames[i])] = gun["fields"][i];
    notebook = Opened(Opened(notebook, Chrono / "xero-0.51g.csv"), Chrono / "list-0.68g.txt");

    // The plain list gives no mass: the fit names the string, until the mass is typed.
    EXPECT_EQ(
        Call("chrono-fit", {{"notebook", notebook}})["message"],
        "The pellet mass of string list-0.68g.txt is not known: the file does not give it; type it into "
        "the table of strings.");
    EXPECT_FALSE(Call("chrono-mass", {{"notebook", notebook}, {"index", 1}, {"text", "0,68"}})["ok"]);
    notebook =
        Call("chrono-mass", {{"notebook", notebook}, {"index", 1}, {"text", "0.68"}})["result"]["notebook"];
    EXPECT_EQ(notebook["strings"][1]["pellet_mass_g"], 0.68);

    const Json fitted = Call("chrono-fit", {{"notebook", notebook}});
    ASSERT_TRUE(fitted["ok"]) << fitted.dump();
    const Json fit = Call("chrono-view", {{"notebook", fitted["result"]["notebook"]}})["result"]["fit"];
    const CliResult cli =
        RunCli({"calibrate", reference, "--chrono", (Chrono / "xero-0.51g.csv").string(), "--chrono",
                (Chrono / "list-0.68g.txt").string() + "@0.68", "--fit", "BarrelResistance"},
               Display::None, &English);
    ASSERT_EQ(cli.ExitCode, 0) << cli.Err;
    EXPECT_EQ(cli.Out.substr(0, cli.Out.find('\n')),
              " BarrelResistance = " + fit["apply"][0]["text"].get<std::string>());
    for (std::size_t r = 1; r < fit["table"].size(); ++r) {
        Json row = fit["table"][r];
        row.erase(0); // the cli names the string by its path
        row.insert(row.begin(), "");
        ExpectRowIn(row, cli.Out.substr(cli.Out.find(fit["table"][r][0].get<std::string>())));
    }
}

} // namespace

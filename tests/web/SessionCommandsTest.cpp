// The page's tuning session: notebooks opened and saved as the desktop reads and writes them, and
// the bar above the tuning views as the tuning window shows it, held against ferolka-cli.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "files/NotebookFile.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/Translation.h"
#include "tests/support/CliRunner.h"
#include "tests/support/Examples.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"
#include "web/core/PageCommands.h"

using namespace ferolka;
using namespace ferolka::test;
using web::Json;
namespace fs = std::filesystem;

namespace {

// Both ends pass through JSON text, as the entry takes and gives strings. The defaults are Czech
// with the decimal comma, and the progress reports are dropped.
Json Call(const std::string& command, const Json& arguments, const std::string& language = "cs",
          const std::string& decimal = ",") {
    const Json request = {
        {"command", command}, {"language", language}, {"decimal", decimal}, {"arguments", arguments}};
    return Json::parse(web::AnswerPageRequest(request.dump(), [](double, double) {}));
}

// Checks with EXPECT_TRUE because gtest's fatal ASSERT macros need a function returning void. A
// refused request is recorded with its whole answer, so the core's message shows in the test's
// output.
Json Result(const Json& answer) {
    EXPECT_TRUE(answer["ok"]) << answer.dump();
    return answer["result"];
}

const fs::path Source(FEROLKA_SOURCE_DIR);

// Only the first occurrence is replaced, and a text without from comes back unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The desktop's notebooks, and the full one as the older versions of the program wrote it.
struct NotebookCase {
    const char* Name;
    std::string Bytes;
};
// The last two cases are the full notebook with only its version changed. The replacement looks
// for the exact spelling, with one space after the colon, so the fixture has to keep that spelling
// and version 1.2 for them to differ from the first case.
std::vector<NotebookCase> DesktopNotebooks() {
    const std::string full = ReadBytes(Source / "tests/files/fixtures/full.ferolka");
    return {{"full", full},
            {"kept shots", ReadBytes(Source / "tests/files/fixtures/kept-shots.ferolka")},
            {"tuning", ReadBytes(Source / "tests/contract/tuning.ferolka")},
            {"hunting", ReadBytes(Source / "tests/contract/fixtures/hunting.ferolka")},
            {"version 1.1", Replaced(full, "\"version\": \"1.2\"", "\"version\": \"1.1\"")},
            {"version 1.0", Replaced(full, "\"version\": \"1.2\"", "\"version\": \"1.0\"")}};
}

const std::string Reference = (ExamplesDir / "reference-4.5mm.txt").string();

} // namespace

// The desktop's own reader is the yardstick: each notebook is read once by ReadNotebookFile and
// then opened and saved through the page's commands, and the saved bytes must equal NotebookJson
// of the desktop's reading. Comparing with the input bytes would not do, as the older versions
// need not be written back as they came.
TEST(SessionCommands, ADesktopNotebookOpenedAndSavedAgainIsWhatTheDesktopWritesOfIt) {
    TempFolder folder;
    for (const NotebookCase& c : DesktopNotebooks()) {
        SCOPED_TRACE(c.Name);
        const fs::path path = folder.Path() / "in.ferolka";
        WriteBytes(path, c.Bytes);
        const NotebookReading desktop = ReadNotebookFile(path);
        ASSERT_TRUE(desktop.Ok()) << NotebookText(desktop, "in.ferolka");

        // The language stays Czech while the separator changes, so the separator is tested on its
        // own and not as a consequence of the language.
        for (const char* decimal : {",", "."}) {
            const Json opened = Result(
                Call("open-notebook", {{"path", path.string()}, {"name", "in.ferolka"}}, "cs", decimal));
            // The calculation view's fields as the desktop's opening fills the calculation window's.
            EXPECT_EQ(opened["name"], desktop.Contents.Gun.WeaponName);
            // Each field is searched for the other separator: with the comma no field may hold a
            // point, with the point no field may hold a comma.
            for (int i = 0; i < InputFieldCount; ++i)
                EXPECT_EQ(opened["fields"][i].get<std::string>().find(*decimal == ',' ? '.' : ','),
                          std::string::npos);

            const fs::path saved = folder.Path() / "out.ferolka";
            // This call keeps the default comma even when the notebook was opened with the point.
            // The notebook in the session must therefore not depend on the separator it was opened
            // with, or the bytes below would differ.
            Result(Call("save-notebook", {{"notebook", opened["notebook"]}, {"path", saved.string()}}));
            EXPECT_EQ(ReadBytes(saved), NotebookJson(desktop.Contents));
        }
    }
}

TEST(SessionCommands, ABadNotebookGivesTheDesktopsMessageNamingTheFile) {
    struct Case {
        const char* Name;
        std::string Bytes;
    };
    // The cases fail at different depths: text that cannot be parsed, sound JSON of another
    // format, the right format with a newer major version, a right header with a text where a
    // number belongs, and no bytes at all.
    const Case cases[] = {
        {"not JSON", "{\"format\": \"ferolka-notebook\", "},
        {"another format", R"({"format": "jiný-sešit", "version": "1.0"})"},
        {"a newer version", R"({"format": "ferolka-notebook", "version": "2.0"})"},
        {"a wrong value", R"({"format": "ferolka-notebook", "version": "1.0", "limit_J": "x"})"},
        {"empty", ""},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path path = folder.Path() / "bad.ferolka";
        WriteBytes(path, c.Bytes);
        for (const char* language : {"cs", "en"}) {
            // The name is handed over apart from the path and differs from the file's name on
            // disk, so the check below shows that the message uses the name given and not
            // bad.ferolka.
            const Json answer =
                Call("open-notebook", {{"path", path.string()}, {"name", "Můj sešit.ferolka"}}, language);
            ASSERT_FALSE(answer["ok"]);
            // NotebookText takes no language, so the language of the expected message has to be
            // set before it is called. The request above carries its own.
            SetLanguage(std::string(language) == "en" ? Language::English : Language::Czech);
            EXPECT_EQ(answer["message"], NotebookText(ReadNotebookFile(path), "Můj sešit.ferolka"));
            EXPECT_NE(answer["message"].get<std::string>().find("Můj sešit.ferolka"), std::string::npos);
        }
    }
    // The language set in the loop outlives it, so Czech is put back for the tests that run after
    // this one in the same process.
    SetLanguage(Language::Czech);
}

TEST(SessionCommands, TheBarShowsTheGunsShotAsTheCommandLineAndHowTheFieldsDiffer) {
    const Json fresh = Result(Call("new-notebook", Json::object()))["notebook"];
    const Json loaded = Result(Call("load-report", {{"path", Reference}}));
    const Json gun = {{"name", loaded["name"]}, {"fields", loaded["fields"]}};

    Json bar =
        Result(Call("session-bar", {{"notebook", fresh}, {"name", gun["name"]}, {"fields", gun["fields"]}}));
    // Without a gun in the notebook the bar has null for the gun's line, not an empty text, and
    // the comparison stands out to point at taking the gun over.
    EXPECT_TRUE(bar["gun"].is_null());
    EXPECT_EQ(bar["comparison"]["text"], "Zbraň ladění zatím není: „Převzít“ ji převezme z okna výpočtu.");
    EXPECT_TRUE(bar["comparison"]["standsOut"]);

    Json session = fresh;
    // take-gun turns the name and the page's field texts into the gun as the notebook keeps it. It
    // returns the gun only, so the caller puts it into the session itself.
    session["gun"] = Result(Call("take-gun", gun))["gun"];
    bar = Result(
        Call("session-bar", {{"notebook", session}, {"name", gun["name"]}, {"fields", gun["fields"]}}));
    // The shot's velocity and energy as `ferolka-cli run` prints them.
    const CliResult cli = RunCli({"run", Reference}, Display::None);
    ASSERT_EQ(cli.ExitCode, 0) << cli.Err;
    // Cuts the number that follows a label out of the command line's text: the padding is skipped,
    // the number ends at the next space, and its point becomes a comma. After a label, "   170.5
    // m/s" would give 170,5.
    const auto figure = [&](const std::string& label) {
        const std::size_t at = cli.Out.find(label);
        std::string number = cli.Out.substr(at + label.size());
        number = number.substr(number.find_first_not_of(' '));
        number = number.substr(0, number.find(' '));
        std::replace(number.begin(), number.end(), '.', ',');
        return number;
    };
    const std::string line = bar["gun"];
    EXPECT_EQ(line.rfind("Zbraň: ", 0), 0u) << line;
    EXPECT_NE(line.find("ráže 4,5 mm"), std::string::npos) << line;
    // The needle starts with a colon and joins both figures with their units, so velocity and
    // energy have to stand side by side in this order, digit for digit as the command line prints
    // them.
    EXPECT_NE(line.find(": " + figure("Rychlost střely:") + " m/s, " + figure("Energie střely:") + " J"),
              std::string::npos)
        << line << "\n"
        << cli.Out;
    EXPECT_EQ(bar["comparison"]["text"], "Okno výpočtu má tytéž hodnoty.");
    EXPECT_FALSE(bar["comparison"]["standsOut"]);

    struct Change {
        const char* Name;
        int Field;
        const char* Text;
        const char* Expected;
    };
    // Values are compared as numbers where they are numbers: 4,50 equals 4,5 and is no difference.
    // A text that does not convert counts as a difference and is quoted as typed, so a half-typed
    // field does not make the bar fail.
    const Change changes[] = {
        {"the same number written otherwise", 0, "4,50", "Okno výpočtu má tytéž hodnoty."},
        {"another mass", 1, "0,6",
         "Okno výpočtu se liší: Hmotnost střely 0,6 g místo 0,5 g – „Převzít“ je použije."},
        {"no number", 2, "x", "Okno výpočtu se liší: Délka hlavně x mm místo 450 mm – „Převzít“ je použije."},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.Name);
        Json fields = gun["fields"];
        fields[change.Field] = change.Text;
        // The name stays the gun's own and the fields are copied afresh for each case, so the
        // changed field is the only possible difference.
        bar = Result(Call("session-bar", {{"notebook", session}, {"name", gun["name"]}, {"fields", fields}}));
        EXPECT_EQ(bar["comparison"]["text"], change.Expected);
    }
    // In English with the point: the first difference in words, the others counted.
    Json two = Result(Call("load-report", {{"path", Reference}}, "en", "."))["fields"];
    // With the name changed below, these two fields make three differences. The name is put into
    // words first, which leaves the two fields for "and 2 more".
    two[1] = "0.6";
    two[2] = "400";
    bar = Result(Call("session-bar", {{"notebook", session}, {"name", "Jiná"}, {"fields", two}}, "en", "."));
    EXPECT_EQ(bar["comparison"]["differences"].size(), 3u) << bar.dump();
    EXPECT_EQ(bar["comparison"]["text"], "The calculation window differs: name “Jiná” instead of “Referenční "
                                         "pistole 4,5 mm” (and 2 more) – “Take over” uses its values.");
    // figure gives the velocity with a comma, and the English line must not contain it, since this
    // request asks for the point.
    EXPECT_EQ(bar["gun"].get<std::string>().find(": " + figure("Rychlost střely:")), std::string::npos);

    // The limits of the list, with a notebook's own one joining them.
    session["limit_J"] = 10;
    bar = Result(
        Call("session-bar", {{"notebook", session}, {"name", gun["name"]}, {"fields", gun["fields"]}}));
    // The shipped limits keep their place with their country beside them, while the notebook's own
    // limit of 10 J stands last, as a bare number.
    EXPECT_EQ(bar["limits"].front()["text"], "7,5 J – Německo, značka F");
    EXPECT_EQ(bar["limits"].back()["text"], "10 J");
    EXPECT_EQ(bar["ceiling"], "výpočet do 16 J");
}

TEST(SessionCommands, TakingAGunThatDoesNotConvertGivesTheCalculationsMessage) {
    const Json loaded = Result(Call("load-report", {{"path", Reference}}));
    Json fields = loaded["fields"];
    fields[3] = "1,1x";
    // The two commands refuse differently: take-gun answers with ok false and the message at the
    // top, calculate answers ok with the message inside its result. Only the wording has to agree.
    const Json answer = Call("take-gun", {{"name", loaded["name"]}, {"fields", fields}});
    ASSERT_FALSE(answer["ok"]);
    const Json shot = Result(Call("calculate", {{"name", loaded["name"]}, {"fields", fields}}));
    EXPECT_EQ(answer["message"], shot["message"]);
}

TEST(SessionCommands, TheReportDocumentHoldsWhatTheCommandLinePrints) {
    const fs::path notebook = Source / "tests/files/fixtures/full.ferolka";
    const Json opened =
        Result(Call("open-notebook", {{"path", notebook.string()}, {"name", "full.ferolka"}}));
    const Json report = Result(Call("report-document", {{"notebook", opened["notebook"]}}));
    ASSERT_FALSE(report["blocks"].empty());
    EXPECT_EQ(report["blocks"][0]["kind"], "heading");
    // Both are checked after the loop, so a report without pictures, or one that never names the
    // gun, cannot pass just because the checks inside the loop had nothing to look at.
    int pictures = 0;
    bool gunNamed = false;
    for (const Json& block : report["blocks"]) {
        if (block["kind"] == "picture") {
            // A picture block holds only an index into the report's list of pictures. The range is
            // asserted first because the next line indexes with it.
            ASSERT_LT(block["picture"].get<int>(), static_cast<int>(report["pictures"].size()));
            const Json& picture = report["pictures"][block["picture"].get<int>()];
            EXPECT_FALSE(picture["lines"][0]["x"].empty());
            // The points of a line are kept as two arrays, paired by position, so their lengths
            // must agree.
            EXPECT_EQ(picture["lines"][0]["x"].size(), picture["lines"][0]["y"].size());
            ++pictures;
        }
        // The text is read from picture blocks too, so every kind of block has to carry a string
        // under this key.
        gunNamed = gunNamed || block["text"].get<std::string>().find("zkouška") != std::string::npos;
    }
    EXPECT_GT(pictures, 0);
    EXPECT_TRUE(gunNamed) << report.dump(1);
}

TEST(SessionCommands, ANotebookThePageSavesIsReadByTheDesktopsReport) {
    if (!FEROLKA_CLI_DRAWS) GTEST_SKIP() << "ferolka-cli is built without its drawing module";
    // The page's session: a new notebook, the reference gun taken over, another legal limit.
    Json notebook = Result(Call("new-notebook", Json::object()))["notebook"];
    const Json loaded = Result(Call("load-report", {{"path", Reference}}));
    // The whole answer of load-report serves as the arguments, as it holds the name and the fields
    // that take-gun reads.
    notebook["gun"] = Result(Call("take-gun", loaded))["gun"];
    notebook["limit_J"] = 16.27;
    TempFolder folder;
    // The name has a space and an accented letter, so the path must pass unharmed through the
    // request and through the command line's arguments.
    const fs::path saved = folder.Path() / "Ze stránky.ferolka";
    Result(Call("save-notebook", {{"notebook", notebook}, {"path", saved.string()}}));

    const fs::path pdf = folder.Path() / "report.pdf";
    const CliResult cli = RunCli({"report", saved.string(), "--pdf", pdf.string()}, Display::None);
    ASSERT_EQ(cli.ExitCode, 0) << cli.Err;
    // The command runs through the shell, hence the quotes around both paths. It needs pdftotext
    // on the machine; -layout keeps the text in its printed arrangement.
    const std::string command =
        "pdftotext -layout '" + pdf.string() + "' '" + (folder.Path() / "r.txt").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string report = ReadBytes(folder.Path() / "r.txt");
    const CliResult shot = RunCli({"run", Reference}, Display::None);
    for (const std::string& expected :
         {std::string("Výpočet výstřelu: Referenční pistole 4,5 mm"), std::string("Vstupní hodnoty"),
          std::string("Výsledky"), std::string("Podrobnosti"), std::string("Ráže")})
        EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
    // The gun's shot as the command line computes it from the reference file.
    const std::size_t at = shot.Out.find("Rychlost střely:");
    ASSERT_NE(at, std::string::npos);
    std::string velocity = shot.Out.substr(at + 16);
    velocity = velocity.substr(velocity.find_first_not_of(' '));
    velocity = velocity.substr(0, velocity.find(' '));
    EXPECT_NE(report.find(velocity), std::string::npos) << velocity << "\n" << report;
}

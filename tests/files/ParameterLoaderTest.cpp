#include <filesystem>
#include <string>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "files/CodePage1250.h"
#include "files/ParameterLoader.h"
#include "files/ReportWriter.h"
#include "tests/files/FilesTestSupport.h"

using namespace ferolka;
using namespace ferolka::test;
namespace fs = std::filesystem;

namespace {

// A minimal parameter file: what comes before the star, the colon after it, the name line and
// the given texts each after its own colon.
std::string ParameterText(const std::string& beforeStar, const std::string& name,
                          const std::vector<std::string>& values, const std::string& lineEnd = "\r\n") {
    std::string text = beforeStar + "*" + lineEnd + " Zbraň:" + name + lineEnd;
    for (const std::string& value : values)
        text += " Hodnota: " + value + lineEnd;
    return Utf8ToCp1250(text);
}

std::vector<std::string> Ones(int count = InputFieldCount) {
    return std::vector<std::string>(count, "1");
}

FieldTexts AllFields(const std::string& text) {
    FieldTexts fields;
    fields.fill(text);
    return fields;
}

// Parses and returns the message shown ("" when the file was accepted) and the result.
std::string ParseMessage(const std::string& bytes, LoadedParameters* loaded = nullptr, char separator = '.') {
    return MessageOf([&] {
        LoadedParameters result = ParseParameters(bytes, separator);
        if (loaded) *loaded = result;
    });
}

TEST(ParameterLoader, ReferenceReportGivesNameAndSixteenFieldsWithEitherSeparator) {
    FieldTexts fields = ReferenceFields('.');
    fields[1] = "0.12345"; // more than three decimals: the third takes the nearer value
    fields[4] = "-2.0004";
    fields[9] = "0.0004";
    const std::string bytes = BuildReport(" Název", fields, '.', ReferenceSummary(), ReferenceMuzzleVelocity);

    LoadedParameters point, comma;
    ASSERT_EQ(ParseMessage(bytes, &point, '.'), "");
    ASSERT_EQ(ParseMessage(bytes, &comma, ','), "");
    const FieldTexts expectedPoint = {"4.5", "0.123", "450", "1.1", "-2", "0.2", "25",  "0.1",
                                      "2",   "0",     "200", "400", "50", "1.4", "0.1", "0.01"};
    const FieldTexts expectedComma = {"4,5", "0,123", "450", "1,1", "-2", "0,2", "25",  "0,1",
                                      "2",   "0",     "200", "400", "50", "1,4", "0,1", "0,01"};
    EXPECT_EQ(point.Fields, expectedPoint);
    EXPECT_EQ(comma.Fields, expectedComma);
    EXPECT_EQ(point.Name, "  Název ");
}

TEST(ParameterLoader, EachSaveAndLoadAddsOneBlankAtEachEndOfTheName) {
    std::string name = " Název";
    for (const char* expected : {"  Název ", "   Název  ", "    Název   "}) {
        const std::string bytes =
            BuildReport(name, ReferenceFields(','), ',', ReferenceSummary(), ReferenceMuzzleVelocity);
        LoadedParameters loaded;
        ASSERT_EQ(ParseMessage(bytes, &loaded, ','), "");
        EXPECT_EQ(loaded.Name, expected);
        EXPECT_EQ(loaded.Fields, ReferenceFields(','));
        name = loaded.Name;
    }
    LoadedParameters loaded;
    ASSERT_EQ(ParseMessage(BuildReport("", ReferenceFields('.'), '.', {}, 0), &loaded), "");
    EXPECT_EQ(loaded.Name, "  ");
}

TEST(ParameterLoader, RecognitionLimitsCountCharactersAsATextFileDoes) {
    std::string crLfPairs;
    for (int i = 0; i < 49; ++i)
        crLfPairs += "\r\n";
    const std::string sixteenValues = "\n: 1: 2: 3: 4: 5: 6: 7: 8: 9: 10: 11: 12: 13: 14: 15: 16";
    std::vector<std::string> word = Ones(), point = Ones(), sign = Ones();
    word[2] = "abc";
    point[0] = ".";
    sign[15] = "-";

    struct Case {
        const char* What;
        std::string Bytes;
        bool Accepted;
    };
    const Case cases[] = {
        {"star as the 50th character", ParameterText(std::string(49, '.'), "x", Ones()), true},
        {"star as the 51st character", ParameterText(std::string(50, '.'), "x", Ones()), false},
        {"49 CR LF pairs before the star count as 49 characters", ParameterText(crLfPairs, "x", Ones()),
         true},
        {"empty file", "", false},
        {"no star at all", std::string(20, 'x') + ": name\r\n: 1", false},
        {"colon as the 1000th character after the star", "*" + std::string(999, '-') + ":n" + sixteenValues,
         true},
        {"colon as the 1001st character after the star", "*" + std::string(1000, '-') + ":n" + sixteenValues,
         false},
        {"lone LF line ends", ParameterText("\n\n", " Název", Ones(), "\n"), true},
        {"file ends after fifteen numbers", ParameterText("", "x", Ones(15)), false},
        {"file ends right after the sixteenth colon", ParameterText("", "x", Ones(15)) + ":", false},
        {"file ends in the name line", "*:name", false},
        {"colon followed by a word", ParameterText("", "x", word), false},
        {"colon followed by a lone point", ParameterText("", "x", point), false},
        {"sign without digits", ParameterText("", "x", sign), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseMessage(c.Bytes), c.Accepted ? "" : NotParameterFileText) << c.What;
}

TEST(ParameterLoader, NumbersEndAtTheFirstCharacterThatCannotContinueThem) {
    struct Case {
        const char* Text;  // after the first field's colon
        const char* Point; // the first field, point separator
        const char* Comma; // the first field, comma separator
    };
    const Case cases[] = {
        {"4,5", "4", "4"}, // the rest of the line is skipped by the next colon search
        {"  \r\n\t -0.25x", "-0.25", "-0,25"},
        {"+.5", "0.5", "0,5"},
        {"5.", "5", "5"},
        {"1e3", "1000", "1000"},
        {"1.5E-5", "1.5E-5", "1,5E-5"},
        {"2e", "2", "2"},
        {"2e+mm", "2", "2"},
        {"12345678901234567", "1.23456789012346E16", "1,23456789012346E16"},
        {"-0", "0", "0"},
        {"1e-400", "0", "0"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> values = Ones();
        values[0] = c.Text;
        LoadedParameters point, comma;
        ASSERT_EQ(ParseMessage(ParameterText("", "x", values), &point, '.'), "") << c.Text;
        ASSERT_EQ(ParseMessage(ParameterText("", "x", values), &comma, ','), "") << c.Text;
        EXPECT_EQ(point.Fields[0], c.Point) << c.Text;
        EXPECT_EQ(comma.Fields[0], c.Comma) << c.Text;
        EXPECT_EQ(point.Fields[1], "1") << c.Text;
    }
    std::vector<std::string> values = Ones();
    values[3] = "1e999";
    EXPECT_EQ(ParseMessage(ParameterText("", "x", values)), "Floating point overflow");
}

TEST(ParameterLoader, LabelsMayBeChangedAsLongAsEachEndsInOneColon) {
    std::string text = "Můj soubor * zbraň: Vzduchovka Slavia 631\r\n";
    const char* labels[] = {"Ráže",    "střela",  "hlaveň", "odpor", "tlak",  "píst",  "průměr",    "tření",
                            "těsnění", "pružina", "Fmin",   "Fmax",  "zdvih", "kappa", "atmosféra", "krok"};
    for (int i = 0; i < InputFieldCount; ++i)
        text += std::string(labels[i]) + " =:" + std::to_string(i + 1) + "\n";
    text += "Výsledky se nečtou: abc";
    LoadedParameters loaded;
    ASSERT_EQ(ParseMessage(Utf8ToCp1250(text), &loaded), "");
    EXPECT_EQ(loaded.Name, " Vzduchovka Slavia 631");
    for (int i = 0; i < InputFieldCount; ++i)
        EXPECT_EQ(loaded.Fields[i], std::to_string(i + 1));
}

TEST(ParameterLoader, NameIsCutAfter189CharactersAndReadingGoesOnFromThere) {
    const std::string longName = std::string(189, 'N');
    LoadedParameters loaded;

    // The rest of a longer name line is where the search for the first value's colon begins.
    std::vector<std::string> values = Ones(15);
    ASSERT_EQ(ParseMessage(ParameterText("", longName + ": 7 rest of the name", values), &loaded), "");
    EXPECT_EQ(loaded.Name, longName);
    EXPECT_EQ(loaded.Fields[0], "7");
    EXPECT_EQ(loaded.Fields[15], "1");

    // Exactly 189 characters: the line end stays for the next search, which skips it.
    ASSERT_EQ(ParseMessage(ParameterText("", longName, Ones()), &loaded), "");
    EXPECT_EQ(loaded.Name, longName);
    EXPECT_EQ(loaded.Fields, AllFields("1"));

    // Code page 1250 letters come back as UTF-8.
    ASSERT_EQ(ParseMessage(ParameterText("", " Česká zbrojovka – Slavia 631 ", Ones()), &loaded), "");
    EXPECT_EQ(loaded.Name, " Česká zbrojovka – Slavia 631 ");
}

class LoadParametersTest : public testing::Test {
  protected:
    fs::path Dir() const { return fs::path(dir_.path().toStdString()); }
    QTemporaryDir dir_;
};

TEST_F(LoadParametersTest, SavedFileWithLongCzechNameLoadsBackToTheThousandth) {
    const fs::path folder = Dir() / "Zbraně a střelivo";
    fs::create_directory(folder);
    const fs::path path = folder / "Vzduchová puška Slavia 631 – zkouška č. 3.txt";
    FieldTexts fields = ReferenceFields(',');
    fields[0] = "4,4876";
    fields[5] = "0,00049";
    ASSERT_EQ(MessageOf([&] {
                  SaveReport(path, "Slavia 631", fields, ',', ReferenceSummary(), ReferenceMuzzleVelocity);
              }),
              "");
    LoadedParameters loaded;
    ASSERT_EQ(MessageOf([&] { loaded = LoadParameters(path, ','); }), "");
    EXPECT_EQ(loaded.Name, " Slavia 631 ");
    EXPECT_EQ(loaded.Fields[0], "4,488");
    EXPECT_EQ(loaded.Fields[5], "0");
    EXPECT_EQ(loaded.Fields[6], "25");
}

TEST_F(LoadParametersTest, FileThatCannotBeOpenedIsNotLoaded) {
    EXPECT_EQ(MessageOf([&] { LoadParameters(Dir() / "chybí.txt", '.'); }), FileNotLoadedText);
    EXPECT_EQ(MessageOf([&] { LoadParameters(Dir(), '.'); }), FileNotLoadedText);

    const fs::path notReport = Dir() / "poznámky.txt";
    WriteBytes(notReport, "Jen poznámky, žádné parametry.\r\n");
    EXPECT_EQ(MessageOf([&] { LoadParameters(notReport, '.'); }), NotParameterFileText);
}

} // namespace

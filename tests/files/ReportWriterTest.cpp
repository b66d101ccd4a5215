#include <filesystem>
#include <string>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "files/CodePage1250.h"
#include "files/ReportWriter.h"
#include "platform/Errors.h"
#include "tests/files/FilesTestSupport.h"

using namespace ferolka;
using namespace ferolka::test;
namespace fs = std::filesystem;

namespace {

// The reference gun's report, written out as a reader sees it (UTF-8, "\n" for CR LF).
const std::string ReferenceReport = "\n"
                                    "       *** Vnitřní balistika Ferolka *** \n"
                                    "--------------------------------------------------\n"
                                    "                 Hvozdan, 2007 \n"
                                    "--------------------------------------------------\n"
                                    "\n"
                                    " Zbraň:  Název \n"
                                    "\n"
                                    " Ráže [mm]:                      4.500  \n"
                                    " Hmotnost střely [g]:            0.500  \n"
                                    " Délka hlavně [mm]:            450.000  \n"
                                    " Koeficient odporu hlavně [-]:   1.100  \n"
                                    " Počáteční tlak [MPa]:           1.000  \n"
                                    " Hmotnost pístu [kg]:            0.200  \n"
                                    " Průměr pístu [mm]:             25.000  \n"
                                    " Koeficient tření [-]:           0.100  \n"
                                    " Výška těsnění [mm]:             2.000  \n"
                                    " Hmotnost pružiny [kg]:          0.050  \n"
                                    " Minimální síla [N]:           200.000  \n"
                                    " Maximální síla [N]:           400.000  \n"
                                    " Zdvih pružiny [mm]:            50.000  \n"
                                    " Adiabatický exponent [-]:       1.400  \n"
                                    " Atmosférický tlak [MPa]:        0.100  \n"
                                    " Krok výpočtu [ms]:              0.010 \n"
                                    " \n"
                                    "                 *** Výpočet *** \n"
                                    "--------------------------------------------------\n"
                                    "\n"
                                    " Maximální tlak:               4.703  MPa\n"
                                    " Max.rychlost pístu:           8.815  m/s\n"
                                    " Max.teplota v hlavni:       813.185  K\n"
                                    " Rychlost střely:            188.340  m/s\n"
                                    " Energie střely:               8.870  J";

std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Line n (1-based) of a report's bytes, decoded.
std::string ReportLine(const std::string& bytes, int n) {
    const std::string text = Cp1250ToUtf8(bytes);
    size_t begin = 0;
    for (int i = 1; i < n; ++i)
        begin = text.find("\r\n", begin) + 2;
    const size_t end = text.find("\r\n", begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

std::string BuildWith(const FieldTexts& fields, char separator, std::string_view name = " Název") {
    return BuildReport(name, fields, separator, ReferenceSummary(), ReferenceMuzzleVelocity);
}

TEST(ReportWriter, ReferenceGunIsWrittenByteForByteWithEitherSeparator) {
    const std::string expected = Utf8ToCp1250(WithCrLf(ReferenceReport));
    for (char separator : {'.', ','}) {
        const std::string bytes = BuildWith(ReferenceFields(separator), separator);
        EXPECT_EQ(Cp1250ToUtf8(bytes), WithCrLf(ReferenceReport)) << "separator " << separator;
        EXPECT_EQ(bytes, expected);
    }
    // Code page 1250, one byte a character: "Zbraň" ends in 0xF2; 33 lines, 32 CR LF pairs.
    EXPECT_NE(expected.find("Zbra\xF2:"), std::string::npos);
    EXPECT_EQ(expected.size(), 1175u);
}

TEST(ReportWriter, NameLineHoldsTheNameExactlyAsGiven) {
    struct Case {
        std::string Name;
        std::string Line7;
    };
    const Case cases[] = {
        {" Název", " Zbraň:  Název "},
        {"", " Zbraň:  "},
        {"Slavia 631  ", " Zbraň: Slavia 631   "},
        {"Walther ø – LGV", " Zbraň: Walther ? – LGV "}, // the dash is in the code page, ø is not
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReportLine(BuildWith(ReferenceFields('.'), '.', c.Name), 7), c.Line7) << c.Name;
    }
}

TEST(ReportWriter, InputsAreWrittenWithThreeDecimalsAndAPoint) {
    const std::string calibreLabel = " Ráže [mm]:" + std::string(21, ' ');
    struct Case {
        std::string Text;
        char Separator;
        std::string Number; // what follows the calibre label, up to the two closing blanks
    };
    const Case cases[] = {
        {"0,0004", ',', " 0.000"},
        {"4,5", ',', " 4.500"},
        {"4.5", '.', " 4.500"},
        {"100", '.', "100.000"},
        {"123456,789", ',', "123456.789"},
        {"-1,25", ',', "-1.250"},
        {"1,5E-3", ',', " 0.002"},
        {"  7 ", '.', " 7.000"},
    };
    for (const Case& c : cases) {
        FieldTexts fields = ReferenceFields(c.Separator);
        fields[0] = c.Text;
        EXPECT_EQ(ReportLine(BuildWith(fields, c.Separator), 9), calibreLabel + c.Number + "  ") << c.Text;
    }
    // A wide number pushes only the rest of its own line.
    FieldTexts fields = ReferenceFields('.');
    fields[0] = "100";
    EXPECT_EQ(BuildWith(fields, '.').size(), BuildWith(ReferenceFields('.'), '.').size() + 1);
}

TEST(ReportWriter, FirstBadFieldInOrderStopsTheReport) {
    FieldTexts fields = ReferenceFields(',');
    fields[2] = "450.5";
    fields[6] = "";
    EXPECT_EQ(MessageOf([&] { BuildWith(fields, ','); }), "'450.5' is not a valid floating point value");
    fields[2] = "450";
    EXPECT_EQ(MessageOf([&] { BuildWith(fields, ','); }), "'' is not a valid floating point value");
    fields[6] = "1e999";
    EXPECT_EQ(MessageOf([&] { BuildWith(fields, ','); }), "Floating point overflow");
}

class SaveReportTest : public testing::Test {
  protected:
    void Save(const fs::path& path, const FieldTexts& fields, char separator) {
        SaveReport(path, " Název", fields, separator, ReferenceSummary(), ReferenceMuzzleVelocity);
    }
    fs::path Dir() const { return fs::path(dir_.path().toStdString()); }
    std::vector<fs::path> Entries(const fs::path& folder) const {
        std::vector<fs::path> entries;
        for (const auto& entry : fs::directory_iterator(folder))
            entries.push_back(entry.path().filename());
        return entries;
    }

    QTemporaryDir dir_;
};

TEST_F(SaveReportTest, WritesTheWholeChosenPathIncludingLongCzechNamesWithBlanks) {
    const fs::path folder = Dir() / "Měření vzduchovek – léto 2024";
    fs::create_directory(folder);
    const fs::path path = folder / "Výstup pro pušku Slavia 630 č. 2.txt";
    EXPECT_EQ(MessageOf([&] { Save(path, ReferenceFields(','), ','); }), "");
    EXPECT_EQ(ReadBytes(path), BuildWith(ReferenceFields('.'), '.'));
    EXPECT_EQ(Entries(folder).size(), 1u);
}

TEST_F(SaveReportTest, ReplacesAnExistingLongerFileCompletely) {
    const fs::path path = Dir() / "Výstup.txt";
    WriteBytes(path, std::string(5000, 'x'));
    EXPECT_EQ(MessageOf([&] { Save(path, ReferenceFields('.'), '.'); }), "");
    EXPECT_EQ(ReadBytes(path), BuildWith(ReferenceFields('.'), '.'));
}

TEST_F(SaveReportTest, FailedSaveLeavesTheOldFileAndNothingElse) {
    const fs::path path = Dir() / "Výstup.txt";
    const std::string old = "old report\r\n";
    WriteBytes(path, old);

    FieldTexts bad = ReferenceFields('.');
    bad[15] = "0,01";
    EXPECT_EQ(MessageOf([&] { Save(path, bad, '.'); }), "'0,01' is not a valid floating point value");
    EXPECT_EQ(ReadBytes(path), old);

    // A folder in place of the file: the report is written aside and cannot replace it.
    const fs::path folderTarget = Dir() / "report.txt";
    fs::create_directory(folderTarget);
    WriteBytes(folderTarget / "inside.txt", old);
    EXPECT_EQ(MessageOf([&] { Save(folderTarget, ReferenceFields('.'), '.'); }), ReportNotSavedText);
    EXPECT_EQ(ReadBytes(folderTarget / "inside.txt"), old);

    EXPECT_EQ(MessageOf([&] { Save(Dir() / "no such folder" / "Výstup.txt", ReferenceFields('.'), '.'); }),
              ReportNotSavedText);
    EXPECT_FALSE(fs::exists(Dir() / "no such folder"));

    EXPECT_EQ(Entries(Dir()).size(), 2u); // Výstup.txt and report.txt, no temporary left over
}

TEST_F(SaveReportTest, UnwritableFolderLeavesTheOldFile) {
    const fs::path folder = Dir() / "read-only";
    fs::create_directory(folder);
    const fs::path path = folder / "Výstup.txt";
    WriteBytes(path, "old");
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const bool stillWritable = std::ofstream(folder / "probe").good();
    if (stillWritable) {
        fs::permissions(folder, fs::perms::owner_all);
        GTEST_SKIP() << "folder permissions do not bind this user";
    }
    EXPECT_EQ(MessageOf([&] { Save(path, ReferenceFields('.'), '.'); }), ReportNotSavedText);
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(Entries(folder).size(), 1u);
}

} // namespace

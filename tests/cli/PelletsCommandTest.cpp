// ferolka-cli pellets as a user runs it: the shipped catalogue as a table whose figures are the
// makers' grains the file quotes, the user's own file joining it and winning by name, its bad lines
// on standard error with the file and line while the rest is listed, and --calibre.

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/NumberText.h"
#include "tests/support/CliRunner.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PelletFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TextLines.h"

using namespace ferolka;
using namespace ferolka::test;
namespace fs = std::filesystem;

namespace {

// The cells of a table line: separated by two blanks or more.
std::vector<std::string> Cells(const std::string& line) {
    static const std::regex gap(" {2,}");
    return {std::sregex_token_iterator(line.begin(), line.end(), gap, -1), std::sregex_token_iterator()};
}

// The names of the data lines of the shipped file, read here as plain text.
std::vector<std::string> ShippedNames() {
    std::vector<std::string> names;
    for (const std::string& line : Lines(ReadBytes(ShippedPellets)))
        if (!line.empty() && !line.starts_with("#") && !line.starts_with("name,"))
            names.push_back(line.substr(0, line.find(',')));
    return names;
}

class PelletsCommand : public testing::Test {
  protected:
    fs::path DataHome() const { return dir_.Path(); }
    const std::vector<std::string>* Row(const std::vector<std::vector<std::string>>& rows,
                                        const std::string& name) {
        for (const auto& row : rows)
            if (row.at(0) == name) return &row;
        ADD_FAILURE() << name << " is not listed";
        return nullptr;
    }
    std::vector<std::vector<std::string>> Rows(const std::string& out) {
        std::vector<std::vector<std::string>> rows;
        for (const std::string& line : Lines(out))
            rows.push_back(Cells(line));
        return rows;
    }

  private:
    TempFolder dir_;

  protected:
    ScopedVariable dataHome_{"XDG_DATA_HOME", dir_.Path().c_str()};
    ScopedVariable noOverride_{"FEROLKA_PELLETS", nullptr};
};

TEST_F(PelletsCommand, ListsTheShippedPelletsWithTheirGrainsAndSources) {
    const CliResult result = RunCli({"pellets"});
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Err, "");
    const auto rows = Rows(result.Out);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Střela", "Ráže [mm]", "Hmotnost [g]", "Hmotnost [gr]", "BC",
                                                 "Zdroj"}));
    const std::vector<std::string> names = ShippedNames();
    ASSERT_EQ(rows.size(), names.size() + 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::vector<std::string>& row = rows[i + 1];
        SCOPED_TRACE(names[i]);
        ASSERT_EQ(row.size(), 6u);
        EXPECT_EQ(row[0], names[i]);
        const std::optional<double> grains = GrainsQuoted(row[5]);
        ASSERT_TRUE(grains);
        EXPECT_EQ(row[3], FormatFixed(*grains, 0, 2));
        EXPECT_EQ(row[2], FormatFixed(*grains * 0.06479891, 0, 3));
        EXPECT_EQ(row[4], "–");
    }
}

TEST_F(PelletsCommand, UsersPelletsJoinAndWinAndItsBadLinesAreReported) {
    const fs::path user = WriteUserPellets(DataHome(), "name,calibre_mm,mass_g,bc,drag,source\n"
                                                       "JSB Exact 4.52,4.5,0.55,0.021,G1,my scale: 0.55 g\n"
                                                       "Bad,5.5,-1,,,x\n"
                                                       "My pellet,5.5,0.9,,,\n"
                                                       "Bad BC,5.5,0.9,0.03,,x\n");
    const CliResult result = RunCli({"pellets"});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Err,
              "ferolka-cli: " + user.string() +
                  ": Katalog střel: řádek 3: hmotnost „-1“ není kladné číslo\n"
                  "ferolka-cli: " +
                  user.string() +
                  ": Katalog střel: řádek 5: BC „0.03“ bez zákona odporu, ke kterému patří (G1 nebo "
                  "const)\n");
    const auto rows = Rows(result.Out);
    EXPECT_EQ(rows.size(), ShippedNames().size() + 2);
    if (const auto* own = Row(rows, "JSB Exact 4.52"))
        EXPECT_EQ(*own, (std::vector<std::string>{"JSB Exact 4.52", "4.5", "0.550", "8.49", "0.021 (G1)",
                                                  "my scale: 0.55 g"}));
    EXPECT_EQ(rows.back().at(0), "My pellet");
    EXPECT_EQ(result.Out.find("Bad"), std::string::npos);
}

TEST_F(PelletsCommand, CalibreChoosesTheRows) {
    const auto all = Rows(RunCli({"pellets"}).Out);
    for (const char* calibre : {"4.5", "5.5", "6.35", "6.350"}) {
        SCOPED_TRACE(calibre);
        const CliResult result = RunCli({"pellets", "--calibre", calibre});
        EXPECT_EQ(result.ExitCode, 0);
        const auto rows = Rows(result.Out);
        std::size_t expected = 0;
        for (std::size_t i = 1; i < all.size(); ++i)
            if (ReadNumber(all[i].at(1), '.').Value == ReadNumber(calibre, '.').Value) ++expected;
        EXPECT_GE(expected, 4u);
        ASSERT_EQ(rows.size(), expected + 1);
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_EQ(ReadNumber(rows[i].at(1), '.').Value, ReadNumber(calibre, '.').Value);
    }
}

TEST_F(PelletsCommand, WrongUsage) {
    const struct {
        std::vector<std::string> Arguments;
        const char* Message;
    } cases[] = {
        {{"pellets", "--calibre", "5,5"}, "volba „--calibre“: „5,5“ není číslo"},
        {{"pellets", "--calibre", "0"}, "volba „--calibre“: ráže musí být kladná"},
        {{"pellets", "--calibre"}, "volba „--calibre“ potřebuje hodnotu"},
        {{"pellets", "more.csv"}, "nadbytečný argument „more.csv“"},
        {{"pellets", "--set", "CalibreMm=4.5"}, "neznámá volba „--set“ příkazu „pellets“"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        const CliResult result = RunCli(c.Arguments);
        EXPECT_EQ(result.ExitCode, 2);
        EXPECT_EQ(result.Out, "");
        EXPECT_TRUE(result.Err.starts_with(std::string("ferolka-cli: ") + c.Message + "\n")) << result.Err;
    }
}

} // namespace

// The batch machinery of ferolka-cli called directly: shots of a batch against single
// calculations, the grid, the CSV, the solvers, the shot string's figures and the option parser.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CommandLine.h"
#include "cli/CommandTable.h"
#include "cli/LoadedGun.h"
#include "cli/ProgressBar.h"
#include "cli/SweepTables.h"
#include "cli/TextTable.h"
#include "engine/Calculation.h"
#include "engine/InputFields.h"
#include "frontend/DetailLines.h"
#include "frontend/MessageCatalogue.h"
#include "platform/NumberText.h"
#include "tests/support/Guns.h"
#include "tests/support/TextLines.h"

using namespace ferolka;
using namespace ferolka::cli;
using namespace ferolka::test;

namespace {

WeaponInputs InputsOf(const FieldTexts& fields) {
    LoadedParameters loaded;
    loaded.Fields = fields;
    return ConvertLoadedInputs(loaded, {});
}

TEST(SweepTables, CsvHasAColumnPerVariedInputAndKeepsMessagesOfShotsThatEndedWithOne) {
    BatchPlan plan = SweepPlan(InputsOf(Rifle55Fields()), {{FindInputField("SpringStrokeMm"), 60, 70, 2}});
    std::vector<BatchShot> shots = RunShotBatch(plan, 1);
    ASSERT_TRUE(shots[0].Completed());
    ASSERT_FALSE(shots[1].Completed());
    shots.push_back(shots[1]);
    shots.back().Outcome = {ShotEnding::NotANumber, 0, "a, \"quoted\""}; // a message with a comma and quotes
    plan.Values.push_back(80.5);

    const std::string csv = SweepCsv(plan, shots);
    const std::vector<std::string> lines = Lines(csv);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "SpringStrokeMm,max_pressure_MPa,max_piston_velocity_m_s,max_temperature_K,"
                        "muzzle_velocity_m_s,muzzle_energy_J,steps,barrel_time_ms,efficiency_pct,message");
    EXPECT_EQ(lines[1], "60," + ShortestRoundTrip(shots[0].Summary.MaxPressure, '.') + "," +
                            ShortestRoundTrip(shots[0].Summary.MaxPistonVelocity, '.') + "," +
                            ShortestRoundTrip(shots[0].Summary.MaxTemperature, '.') + "," +
                            ShortestRoundTrip(shots[0].MuzzleVelocity, '.') + "," +
                            ShortestRoundTrip(shots[0].Summary.MuzzleEnergy, '.') + ",1088," +
                            ShortestRoundTrip(shots[0].Details.BarrelTimeMs, '.') + "," +
                            ShortestRoundTrip(shots[0].Details.EfficiencyPct, '.') + ",");
    EXPECT_EQ(lines[2], "70,,,,,,,,,Dosažena maximální energie střely 16 J.");
    EXPECT_EQ(lines[3], "80.5,,,,,,,,,\"'a, \"\"quoted\"\"' is not a valid floating point value\"");
}

TEST(DetailLines, ReferenceGunOverheatsItsAir) {
    const BatchShot shot = ShotRunner().Run(ReferenceInputs());
    ASSERT_TRUE(shot.Completed());
    const ShotDetails& d = shot.Details;

    const std::vector<std::string> lines = FormatDetailLines(d);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], " Čas opuštění hlavně:                 11.250  ms");
    EXPECT_EQ(lines[2], " Účinnost:                             59.12  %");
    EXPECT_EQ(lines[3], " Max. teplota vzduchu:                540.03  °C");
    EXPECT_EQ(lines[5], " Varování: vzduch nad 442 °C, hrozí vznícení maziva (dieselování).");

    // The warning is for air above 442 °C only.
    ShotDetails cool = d;
    cool.PeakTemperatureC = 442;
    cool.DieselingRisk = false;
    EXPECT_EQ(FormatDetailLines(cool).size(), 5u);
}

std::vector<std::string> Arguments(std::initializer_list<const char*> list) {
    return {list.begin(), list.end()};
}

TEST(CommandLine, BatchOptionsParseIntoTheirFields) {
    const CliOptions sweep = ParseCommandLine(
        Arguments({"sweep", "gun.txt", "--vary", "BarrelLengthMm=300:600:7", "--vary=PelletMassG=-0.5:1e-1:2",
                   "--jobs", "3", "--set", "WeaponName=", "--set", "TimeStepMs=0,02"}));
    ASSERT_TRUE(sweep.Command);
    EXPECT_EQ(sweep.Command->Name, "sweep");
    ASSERT_EQ(sweep.Vary.size(), 2u);
    EXPECT_EQ(sweep.Vary[0].Field, 2);
    EXPECT_EQ(sweep.Vary[0].From, 300);
    EXPECT_EQ(sweep.Vary[0].To, 600);
    EXPECT_EQ(sweep.Vary[0].Count, 7);
    EXPECT_EQ(sweep.Vary[1].From, -0.5);
    EXPECT_EQ(sweep.Vary[1].To, 0.1);
    EXPECT_EQ(sweep.Jobs, 3);
    ASSERT_EQ(sweep.Overrides.size(), 2u);
    EXPECT_EQ(sweep.Overrides[0].Field, WeaponNameField);
    EXPECT_EQ(sweep.Overrides[0].Text, "");
    EXPECT_EQ(sweep.Overrides[1].Field, 15);
    EXPECT_EQ(sweep.Overrides[1].Text, "0,02"); // judged when the command runs, as a field text

    const CliOptions solve = ParseCommandLine(
        Arguments({"solve", "g", "--vary", "BarrelResistance=0.5:3", "--target", "velocity=175"}));
    ASSERT_TRUE(solve.Goal);
    EXPECT_FALSE(solve.Goal->Maximize);
    EXPECT_EQ(solve.Goal->Quantity, ShotQuantity::Velocity);
    EXPECT_EQ(solve.Goal->Target, 175);
    EXPECT_EQ(solve.Vary[0].Count, 0);
    EXPECT_EQ(
        ParseCommandLine(Arguments({"solve", "g", "--vary", "CalibreMm=4:5", "--maximize", "efficiency"}))
            .Goal->Quantity,
        ShotQuantity::Efficiency);

    const CliOptions spread =
        ParseCommandLine(Arguments({"spread", "g", "--shots", "50", "--sd", "PelletMassG=2", "--sd",
                                    "FrictionCoefficient=10", "--seed", "18446744073709551615"}));
    EXPECT_EQ(spread.Shots, 50);
    ASSERT_EQ(spread.Scatter.size(), 2u);
    EXPECT_EQ(spread.Scatter[1].Percent, 10);
    EXPECT_EQ(spread.Seed, 18446744073709551615ull);

    const CliOptions compare =
        ParseCommandLine(Arguments({"compare", "a", "b", "c", "--plot", "p.png", "--x", "1", "--y", "4"}));
    EXPECT_EQ(compare.InputFile, "a");
    EXPECT_EQ(compare.OtherFiles, (std::vector<std::filesystem::path>{"b", "c"}));
    EXPECT_EQ(compare.PlotX, 1);
    EXPECT_EQ(compare.PlotY, 4);
    EXPECT_TRUE(ParseCommandLine(Arguments({"run", "g", "--details"})).Details);
}

TEST(CommandLine, MalformedBatchOptionsAreUsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"sweep", "g"},
        {"sweep", "g", "--vary"},
        {"sweep", "g", "--vary", "BarrelLengthMm"},
        {"sweep", "g", "--vary", "Barrel=1:2:3"},
        {"sweep", "g", "--vary", "WeaponName=1:2:3"},
        {"sweep", "g", "--vary", "BarrelLengthMm=1:2"},
        {"sweep", "g", "--vary", "BarrelLengthMm=1:2:1"},
        {"sweep", "g", "--vary", "BarrelLengthMm=1:2:2.5"},
        {"sweep", "g", "--vary", "BarrelLengthMm=1:2:3:4"},
        {"sweep", "g", "--vary", "BarrelLengthMm=a:2:3"},
        {"sweep", "g", "--vary", "BarrelLengthMm=1,5:2:3"},
        {"sweep", "g", "--vary", "BarrelLengthMm=1:2:3", "--vary", "BarrelLengthMm=3:4:3"},
        {"sweep", "g", "--vary", "CalibreMm=1:2:3", "--vary", "PelletMassG=1:2:3", "--vary",
         "PistonMassKg=1:2:3"},
        {"sweep", "g", "--vary", "CalibreMm=1:2:1001", "--vary", "PelletMassG=1:2:1000"},
        {"sweep", "g", "--vary", "CalibreMm=1:2:3", "--jobs", "0"},
        {"sweep", "g", "--vary", "CalibreMm=1:2:3", "--details"},
        {"run", "g", "--details=yes"},
        {"run", "g", "--set", "Calibre=4"},
        {"run", "g", "--set", "CalibreMm"},
        {"solve", "g", "--vary", "CalibreMm=4:5"},
        {"solve", "g", "--vary", "CalibreMm=4:5:3", "--target", "energy=7.5"},
        {"solve", "g", "--vary", "CalibreMm=4:4", "--target", "energy=7.5"},
        {"solve", "g", "--vary", "CalibreMm=4:5", "--target", "power=7.5"},
        {"solve", "g", "--vary", "CalibreMm=4:5", "--target", "energy"},
        {"solve", "g", "--vary", "CalibreMm=4:5", "--target", "efficiency=50"},
        {"solve", "g", "--vary", "CalibreMm=4:5", "--target", "energy=7.5", "--maximize", "energy"},
        {"spread", "g", "--sd", "PelletMassG=2"},
        {"spread", "g", "--shots", "10"},
        {"spread", "g", "--shots", "0", "--sd", "PelletMassG=2"},
        {"spread", "g", "--shots", "10", "--sd", "PelletMassG=-2"},
        {"spread", "g", "--shots", "10", "--sd", "PelletMassG=2", "--seed", "-1"},
        {"compare", "a"},
        {"compare", "a", "b", "c", "d", "e"},
        {"compare", "a", "b", "--x", "1"},
        {"compare", "a", "b", "--plot", "p.png", "--x", "1", "--y", "2"},
        {"compare", "a", "b", "--plot", "p.png", "--y", "6"},
    };
    for (const auto& arguments : cases) {
        std::string line;
        for (const std::string& a : arguments)
            line += a + " ";
        EXPECT_THROW(ParseCommandLine(arguments), UsageError) << line;
    }
}

TEST(Terminal, TablesAlignCzechTextByCharactersAndProgressBarsFill) {
    EXPECT_EQ(TextWidth("Kroků"), 5u);
    EXPECT_EQ(FormatTable({{"Kroků", "Hlášení"}, {"1124", "–"}, {"7"}}, {false, true}), "Kroků  Hlášení\n"
                                                                                        " 1124  –\n"
                                                                                        "    7\n");
    EXPECT_EQ(ProgressBarText(0, 10, 10), "[..........]   0 %  0/10");
    EXPECT_EQ(ProgressBarText(5, 10, 10), "[#####.....]  50 %  5/10");
    EXPECT_EQ(ProgressBarText(1000, 1000, 4), "[####] 100 %  1000/1000");
}

} // namespace

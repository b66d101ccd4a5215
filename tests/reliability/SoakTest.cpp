// A soak of the calculate command and the report round trip: 100 000 parameter sets from a fixed
// seed, valid ones and broken ones mixed, through one program state as the window keeps it.
// For each set: the seven summary lines with finite numbers or one of the program's messages
// (the previous summary then kept), a report only when every field is a number, and the loaded
// texts equal to the saved values to three decimals. Every 50th set goes through the disk.

#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "engine/Calculation.h"
#include "files/CodePage1250.h"
#include "files/ParameterLoader.h"
#include "files/ReportWriter.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"
#include "tests/reliability/ReliabilityTestSupport.h"

using namespace ferolka;
using namespace ferolka::test;
namespace fs = std::filesystem;

namespace {

constexpr int SetCount = 100000;
constexpr int DiskEvery = 50;
constexpr int FreshStateEvery = 1000;

// SplitMix64: the same sequence with every compiler and standard library.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Uniform(double low, double high) { return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1p-53; }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    bool Chance(double p) { return Uniform(0, 1) < p; }

  private:
    std::uint64_t state_;
};

struct FieldRange {
    double Low, High;
};

// Edit1 to Edit16 over the guns people build; the maximum force is drawn above the minimum.
constexpr FieldRange Ranges[InputFieldCount] = {
    {4, 6.35}, {0.3, 1.2}, {150, 600}, {0.5, 2},   {0.3, 2},  {0.1, 0.4},  {18, 32},    {0.02, 0.3},
    {1, 4},    {0.02, 0.1}, {80, 350}, {50, 400}, {30, 80},  {1.2, 1.5},  {0.08, 0.11}, {0.005, 0.05},
};

std::string NumberText(double value, int decimals, char separator) {
    std::string text = FormatFixed(value, 0, decimals);
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

// What goes wrong in a field: typing slips, the other locale's separator, values out of range.
std::string BrokenText(Random& random, const std::string& good, char separator) {
    const char other = separator == '.' ? ',' : '.';
    switch (random.Below(12)) {
    case 0: return "";
    case 1: return " ";
    case 2: return good + " mm";
    case 3: return "4" + std::string(1, other) + "5";
    case 4: return "0";
    case 5: return "-" + good;
    case 6: return "1e400";
    case 7: return "1e-400";
    case 8: return "1 000";
    case 9: return random.Chance(0.5) ? "nan" : "inf";
    case 10: return "1e300";
    default: return good + good;
    }
}

struct ParameterSet {
    char Separator = '.';
    FieldTexts Fields;
    std::string Name;
};

ParameterSet DrawSet(Random& random) {
    ParameterSet set;
    set.Separator = random.Chance(0.5) ? ',' : '.';
    double minForce = 0;
    for (int i = 0; i < InputFieldCount; ++i) {
        double value = random.Uniform(Ranges[i].Low, Ranges[i].High);
        if (i == 10) minForce = value;
        if (i == 11) value += minForce;
        // Enough decimals for two significant digits, sometimes more than the report keeps.
        const int decimals = (value < 0.1 ? 3 : value < 1 ? 2 : 0) + random.Below(4);
        set.Fields[i] = NumberText(value, decimals, set.Separator);
    }
    // Now and then a step too fine for 10000 steps or too coarse for the barrel, or a spring
    // strong enough to pass the 16 J limit.
    if (random.Chance(0.03)) set.Fields[15] = NumberText(random.Uniform(0.0001, 0.001), 4, set.Separator);
    if (random.Chance(0.03)) set.Fields[15] = NumberText(random.Uniform(1, 50), 1, set.Separator);
    if (random.Chance(0.05)) set.Fields[11] = NumberText(random.Uniform(1500, 5000), 0, set.Separator);
    if (random.Chance(0.02)) set.Fields[11] = set.Fields[10]; // no spring rate
    if (random.Chance(0.35)) {
        const int faults = 1 + random.Below(2);
        for (int k = 0; k < faults; ++k) {
            const int field = random.Below(InputFieldCount);
            set.Fields[field] = BrokenText(random, set.Fields[field], set.Separator);
        }
    }
    static const char* const Names[] = {" Název", "", "Slavia 631", "Vzduchovka č. 2 – ořech", "  Diana 35  ",
                                        "Pistole: těžká střela", "Šíp ***"};
    set.Name = Names[random.Below(std::size(Names))];
    return set;
}

bool IsProgramMessage(const std::string& message, const FieldTexts& fields) {
    for (std::string_view known : {InvalidParametersText, StepLimitText, EnergyLimitText, MuzzleInFirstStepText,
                                   std::string_view(InvalidOperationText), std::string_view(DivisionByZeroText),
                                   std::string_view(OverflowText)})
        if (message == known) return true;
    for (const std::string& field : fields)
        if (message == "'" + field + "' is not a valid floating point value") return true;
    return false;
}

bool HasNonFiniteText(const std::string& text) {
    for (const char* word : {"nan", "inf", "NAN", "INF"})
        if (text.find(word) != std::string::npos) return true;
    return false;
}

bool SameSummary(const ShotSummary& a, const ShotSummary& b) {
    return a.MaxPressure == b.MaxPressure && a.MaxPistonVelocity == b.MaxPistonVelocity &&
           a.MaxTemperature == b.MaxTemperature && a.MuzzleEnergy == b.MuzzleEnergy;
}

// The program's state for one calculation window.
struct ProgramState {
    std::unique_ptr<ModelParameters> Parameters = std::make_unique<ModelParameters>();
    std::unique_ptr<ShotHistory> History = std::make_unique<ShotHistory>();
    ShotSummary Summary;

    CommandOutcome Calculate(const ParameterSet& set, SummaryLines& lines) {
        return RunCommand([&] { lines = ferolka::Calculate(set.Fields, set.Separator, *Parameters, *History, Summary); });
    }
};

class SoakTest : public testing::Test {
  protected:
    std::map<std::string, int> outcomes_;
    QTemporaryDir dir_;
};

TEST_F(SoakTest, HundredThousandParameterSetsThroughCalculationReportAndLoader) {
    ASSERT_TRUE(dir_.isValid());
    const fs::path folder = fs::path(dir_.path().toStdString()) / "Zprávy z dlouhé zkoušky";
    fs::create_directory(folder);
    const fs::path reportPath = folder / "Výstup pro pušku Slavia 630 č. 2.txt";
    WriteBytes(reportPath, "old report");

    Random random(20240607);
    ProgramState program;
    int completed = 0, refused = 0, reportsBuilt = 0, reportsRefused = 0;

    for (int n = 0; n < SetCount; ++n) {
        const ParameterSet set = DrawSet(random);
        SCOPED_TRACE(testing::Message() << "set " << n << " separator " << set.Separator);

        // Calculate: the summary, or a message with everything left as it was.
        const ShotSummary before = program.Summary;
        const std::int32_t stepsBefore = program.History->StepCount;
        SummaryLines lines;
        const CommandOutcome calculation = program.Calculate(set, lines);
        if (calculation.Finished) {
            ++completed;
            ++outcomes_["summary"];
            ASSERT_TRUE(calculation.Shown.empty()) << calculation.Shown.front();
            for (const std::string& line : lines)
                ASSERT_FALSE(HasNonFiniteText(line)) << line;
            ASSERT_TRUE(std::isfinite(program.Summary.MaxPressure) && std::isfinite(program.Summary.MaxTemperature) &&
                        std::isfinite(program.Summary.MaxPistonVelocity) && std::isfinite(program.Summary.MuzzleEnergy));
            ASSERT_GE(program.History->StepCount, 0);
            if (completed % FreshStateEvery == 0) {
                // Nothing of the earlier runs leaks into a result.
                ProgramState fresh;
                SummaryLines freshLines;
                ASSERT_TRUE(fresh.Calculate(set, freshLines).Finished);
                ASSERT_EQ(freshLines, lines);
            }
        } else {
            ++refused;
            ASSERT_EQ(calculation.Shown.size(), 1u);
            const std::string& message = calculation.Shown.front();
            ASSERT_TRUE(IsProgramMessage(message, set.Fields)) << message;
            ++outcomes_[message.front() == '\'' ? "conversion message" : message];
            ASSERT_TRUE(SameSummary(program.Summary, before));
            ASSERT_EQ(program.History->StepCount, stepsBefore);
        }

        // Save: the report of the fields as they stand with the last completed results.
        std::string report;
        const double velocity = MuzzleVelocity(*program.History);
        const CommandOutcome save =
            RunCommand([&] { report = BuildReport(set.Name, set.Fields, set.Separator, program.Summary, velocity); });
        const bool onDisk = n % DiskEvery == 0;
        if (!save.Finished) {
            ++reportsRefused;
            ASSERT_TRUE(IsProgramMessage(save.Message(), set.Fields)) << save.Message();
            if (onDisk) {
                const std::string old = ReadBytes(reportPath);
                const CommandOutcome failed = RunCommand([&] {
                    SaveReport(reportPath, set.Name, set.Fields, set.Separator, program.Summary, velocity);
                });
                ASSERT_EQ(failed.Message(), save.Message());
                ASSERT_EQ(ReadBytes(reportPath), old);
            }
            continue;
        }
        ++reportsBuilt;
        ASSERT_FALSE(HasNonFiniteText(Cp1250ToUtf8(report)));

        // Load it back: the name with a blank at each end, each field to three decimals.
        LoadedParameters loaded;
        const CommandOutcome load = RunCommand([&] { loaded = ParseParameters(report, set.Separator); });
        ASSERT_EQ(load.Message(), "");
        ASSERT_EQ(loaded.Name, " " + set.Name + " ");
        for (int i = 0; i < InputFieldCount; ++i) {
            const double saved = StrToFloat(set.Fields[i], set.Separator);
            const double back = StrToFloat(loaded.Fields[i], set.Separator);
            // Compared as numbers: a saved -0 reads back as 0.
            ASSERT_EQ(StrToFloat(FormatFixed(back, 0, 3), '.'), StrToFloat(FormatFixed(saved, 0, 3), '.'))
                << set.Fields[i] << " -> " << loaded.Fields[i];
        }

        if (onDisk) {
            const CommandOutcome written = RunCommand([&] {
                SaveReport(reportPath, set.Name, set.Fields, set.Separator, program.Summary, velocity);
            });
            ASSERT_EQ(written.Message(), "");
            ASSERT_EQ(ReadBytes(reportPath), report);
            LoadedParameters fromDisk;
            ASSERT_EQ(RunCommand([&] { fromDisk = LoadParameters(reportPath, set.Separator); }).Message(), "");
            ASSERT_EQ(fromDisk.Name, loaded.Name);
            ASSERT_EQ(fromDisk.Fields, loaded.Fields);
        }
    }

    // Nothing but the one report was ever left in the folder.
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{reportPath.filename().string()});

    std::cout << "soak: " << completed << " summaries, " << refused << " refused calculations, " << reportsBuilt
              << " reports loaded back, " << reportsRefused << " refused saves\n";
    for (const auto& [outcome, count] : outcomes_)
        std::cout << "  " << count << "  " << outcome << "\n";
    // The mix must exercise both sides, or the soak proves nothing.
    EXPECT_GT(completed, SetCount / 4);
    EXPECT_GT(refused, SetCount / 4);
    EXPECT_GT(reportsRefused, SetCount / 10);
}

} // namespace

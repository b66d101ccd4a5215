// The batch machinery of ferolka-cli called directly: shots of a batch against single
// calculations, the grid, the CSV, the solvers, the shot string's figures and the option parser.

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CommandLine.h"
#include "cli/LoadedGun.h"
#include "cli/ProgressBar.h"
#include "cli/ShotBatch.h"
#include "cli/ShotDetails.h"
#include "cli/SolveCommand.h"
#include "cli/SpreadCommand.h"
#include "cli/SweepGrid.h"
#include "cli/TextTable.h"
#include "engine/Calculation.h"
#include "engine/InputFields.h"
#include "engine/ShotIntegrator.h"
#include "platform/FloatingPoint.h"
#include "platform/HandlerBoundary.h"
#include "platform/NumberText.h"

// Every allocation of this test program is counted, so a test can see what a call allocates.
namespace {
std::atomic<long long> allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace ferolka;
using namespace ferolka::cli;

namespace {

// The 5.5 mm rifle of the examples: close to the 16 J limit, so a longer stroke passes it.
FieldTexts RifleFields() {
    return {"5.5", "0.93", "450", "1.1", "1",  "0.25", "26",  "0.1",
            "2",   "0.06", "300", "650", "60", "1.4",  "0.1", "0.01"};
}

WeaponInputs InputsOf(const FieldTexts& fields) {
    LoadedParameters loaded;
    loaded.Fields = fields;
    return ConvertLoadedInputs(loaded);
}

int Field(const char* name) {
    return FindInputField(name);
}

class Recorder : public MessagePresenter {
  public:
    void ShowMessage(const std::string& text) override { Last = text; }
    std::string Last;
};

// What the calculate command gives for the same inputs typed as texts.
struct SingleShot {
    bool Completed = false;
    std::string Message;
    std::int32_t StepCount = 0;
    ShotSummary Summary;
    double MuzzleVelocity = 0;
};

SingleShot CalculateSingle(FieldTexts fields, const std::vector<std::pair<int, double>>& changes) {
    for (const auto& [field, value] : changes)
        fields[field] = FieldTextOf(value);
    Recorder recorder;
    ScopedPresenter scope(recorder);
    auto parameters = std::make_unique<ModelParameters>();
    auto history = std::make_unique<ShotHistory>();
    SingleShot shot;
    shot.Completed = RunHandler([&] { Calculate(fields, '.', *parameters, *history, shot.Summary); });
    shot.Message = recorder.Last;
    shot.StepCount = history->StepCount;
    shot.MuzzleVelocity = MuzzleVelocity(*history);
    return shot;
}

TEST(ShotBatch, EveryShotIsItsSingleCalculationBitForBitWithAnyNumberOfWorkers) {
    // Completed shots, the energy limit (stroke 70 mm), the step limit (0.001 ms), invalid
    // parameters (a negative step, a maximum force below the minimum) and a floating-point fault
    // (a 20 ms step drives the piston through the air charge).
    BatchPlan plan;
    plan.Base = InputsOf(RifleFields());
    plan.Fields = {Field("SpringStrokeMm"), Field("TimeStepMs"), Field("MaxSpringForceN")};
    plan.Values = {60, 0.01, 650, 70, 0.01, 650, 60, 0.001, 650, 60, -0.01, 650,
                   60, 20,   650, 60, 0.02, 660, 55, 0.01,  640, 60, 0.01,  250};
    const std::vector<double>& values = plan.Values;
    ASSERT_EQ(plan.ShotCount(), 8u);

    std::vector<std::string> messages;
    for (int jobs : {1, 2, 3}) {
        SCOPED_TRACE("jobs " + std::to_string(jobs));
        const std::vector<BatchShot> shots = RunShotBatch(plan, jobs);
        ASSERT_EQ(shots.size(), plan.ShotCount());
        for (size_t i = 0; i < shots.size(); ++i) {
            const SingleShot single = CalculateSingle(RifleFields(), {{plan.Fields[0], values[3 * i]},
                                                                      {plan.Fields[1], values[3 * i + 1]},
                                                                      {plan.Fields[2], values[3 * i + 2]}});
            SCOPED_TRACE("shot " + std::to_string(i));
            ASSERT_EQ(shots[i].Completed, single.Completed) << shots[i].Message;
            if (!single.Completed) {
                EXPECT_EQ(shots[i].Message, single.Message);
                if (jobs == 1) messages.push_back(single.Message);
                continue;
            }
            EXPECT_EQ(shots[i].Message, "");
            EXPECT_EQ(shots[i].StepCount, single.StepCount);
            EXPECT_EQ(shots[i].MuzzleVelocity, single.MuzzleVelocity);
            EXPECT_EQ(shots[i].Summary.MaxPressure, single.Summary.MaxPressure);
            EXPECT_EQ(shots[i].Summary.MaxPistonVelocity, single.Summary.MaxPistonVelocity);
            EXPECT_EQ(shots[i].Summary.MaxTemperature, single.Summary.MaxTemperature);
            EXPECT_EQ(shots[i].Summary.MuzzleEnergy, single.Summary.MuzzleEnergy);
        }
    }
    // The grid really holds every way a shot can end.
    for (const std::string_view expected :
         {InvalidParametersText, StepLimitText, EnergyLimitText, std::string_view(InvalidOperationText)})
        EXPECT_NE(std::find(messages.begin(), messages.end(), expected), messages.end()) << expected;
}

TEST(ShotBatch, AllocatesNothingPerCompletedShot) {
    const auto allocationsFor = [](int shots) {
        BatchPlan plan = SweepPlan(InputsOf(RifleFields()), {{Field("BarrelLengthMm"), 300, 450, shots}});
        std::size_t calls = 0;
        const BatchProgress progress = [&](std::size_t, std::size_t) { ++calls; };
        const long long before = allocations;
        const std::vector<BatchShot> rows = RunShotBatch(plan, 2, progress);
        const long long used = allocations - before;
        for (const BatchShot& row : rows)
            EXPECT_TRUE(row.Completed) << row.Message;
        return used;
    };
    const long long few = allocationsFor(10);
    EXPECT_EQ(allocationsFor(60), few);
}

TEST(ShotBatch, ProgressEndsWithEveryShotDone) {
    BatchPlan plan = SweepPlan(InputsOf(RifleFields()), {{Field("BarrelLengthMm"), 300, 450, 7}});
    std::vector<std::size_t> reports;
    RunShotBatch(plan, 2, [&](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, 7u);
        reports.push_back(done);
    });
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), 7u);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
}

TEST(SweepGrid, ValuesRunFromTheFirstEndToTheSecondWithExactEnds) {
    struct Case {
        VaryRange Range;
        std::vector<double> Expected;
    };
    const Case cases[] = {
        {{0, 400, 600, 5}, {400, 450, 500, 550, 600}},
        {{0, 0.4, 0.6, 3}, {0.4, 0.5, 0.6}},
        {{0, 600, 400, 3}, {600, 500, 400}},
        {{0, -1, 1, 2}, {-1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridValues(c.Range), c.Expected);
    const std::vector<double> fine = GridValues({0, 0.1, 0.7, 7});
    EXPECT_EQ(fine.front(), 0.1);
    EXPECT_EQ(fine.back(), 0.7);
    EXPECT_TRUE(std::is_sorted(fine.begin(), fine.end()));
}

TEST(SweepGrid, TwoRangesRunTheFirstAsTheOuterLoop) {
    const BatchPlan plan = SweepPlan(WeaponInputs{}, {{3, 1, 2, 2}, {5, 10, 30, 3}});
    EXPECT_EQ(plan.Fields, (std::vector<int>{3, 5}));
    EXPECT_EQ(plan.Values, (std::vector<double>{1, 10, 1, 20, 1, 30, 2, 10, 2, 20, 2, 30}));
    EXPECT_EQ(plan.ShotCount(), 6u);
}

TEST(SweepGrid, CsvHasAColumnPerVariedInputAndKeepsMessagesOfShotsThatEndedWithOne) {
    BatchPlan plan = SweepPlan(InputsOf(RifleFields()), {{Field("SpringStrokeMm"), 60, 70, 2}});
    std::vector<BatchShot> shots = RunShotBatch(plan, 1);
    ASSERT_TRUE(shots[0].Completed);
    ASSERT_FALSE(shots[1].Completed);
    shots.push_back(shots[1]);
    shots.back().Message = "a, \"quoted\" text";
    plan.Values.push_back(80.5);

    const std::string csv = SweepCsv(plan, shots);
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> result;
        size_t begin = 0;
        for (size_t end; (end = csv.find('\n', begin)) != std::string::npos; begin = end + 1)
            result.push_back(csv.substr(begin, end - begin));
        return result;
    }();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "SpringStrokeMm,max_pressure_MPa,max_piston_velocity_m_s,max_temperature_K,"
                        "muzzle_velocity_m_s,muzzle_energy_J,steps,barrel_time_ms,efficiency_pct,message");
    EXPECT_EQ(lines[1], "60," + ShortestRoundTrip(shots[0].Summary.MaxPressure) + "," +
                            ShortestRoundTrip(shots[0].Summary.MaxPistonVelocity) + "," +
                            ShortestRoundTrip(shots[0].Summary.MaxTemperature) + "," +
                            ShortestRoundTrip(shots[0].MuzzleVelocity) + "," +
                            ShortestRoundTrip(shots[0].Summary.MuzzleEnergy) + ",1088," +
                            ShortestRoundTrip(shots[0].Details.BarrelTimeMs) + "," +
                            ShortestRoundTrip(shots[0].Details.EfficiencyPct) + ",");
    EXPECT_EQ(lines[2], "70,,,,,,,,," + std::string(EnergyLimitText));
    EXPECT_EQ(lines[3], "80.5,,,,,,,,,\"a, \"\"quoted\"\" text\"");
}

TEST(ShotDetails, ReferenceGunOverheatsItsAir) {
    FieldTexts fields = {"4.5", "0.5",  "450", "1.1", "1",  "0.2", "25",  "0.1",
                         "2",   "0.05", "200", "400", "50", "1.4", "0.1", "0.01"};
    BatchShot shot = ShotRunner().Run(InputsOf(fields));
    ASSERT_TRUE(shot.Completed);
    const ShotDetails& d = shot.Details;
    EXPECT_NEAR(d.BarrelTimeMs, 11.25, 1e-9); // the time of entry 1124
    EXPECT_EQ(d.SpringEnergyJ, 15);           // 0.5 x (200 + 400) N x 0.05 m
    EXPECT_NEAR(d.EfficiencyPct, shot.Summary.MuzzleEnergy / 15 * 100, 1e-12);
    EXPECT_NEAR(d.EfficiencyPct, 59.12, 0.005);
    EXPECT_NEAR(d.PeakTemperatureC, 540.03, 0.005);
    EXPECT_TRUE(d.DieselingRisk);
    EXPECT_LT(d.ExitPistonVelocity, 0); // the piston has rebounded by then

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

// A smooth stand-in for a shot's quantity, failing where asked.
QuantityAt Function(double (*f)(double), double failAbove = INFINITY) {
    return [f, failAbove](double x, std::string& message) -> std::optional<double> {
        if (x > failAbove) {
            message = "selhalo při " + std::to_string(x);
            return std::nullopt;
        }
        return f(x);
    };
}

TEST(Solver, BisectionFindsTheTargetInEitherDirectionOfTheBracket) {
    using Outcome = BisectionResult::Outcome;
    const auto square = Function([](double x) { return x * x; });
    const auto falling = Function([](double x) { return 10 - x; });
    for (const auto& [f, low, high, target, expected] :
         std::vector<std::tuple<QuantityAt, double, double, double, double>>{
             {square, 0, 3, 2, std::sqrt(2.0)},
             {square, 3, 0, 2, std::sqrt(2.0)},
             {falling, 0, 10, 7.5, 2.5},
             {square, 1, 2, 4, 2}, // the target at an end
         }) {
        const BisectionResult result = Bisect(f, low, high, target);
        ASSERT_EQ(result.Result, Outcome::Found);
        EXPECT_NEAR(result.Input, expected, 1e-11);
        EXPECT_NEAR(result.Value, target, 1e-10);
    }
}

TEST(Solver, BisectionNarrowsAJumpOverTheTargetToItsTwoSides) {
    // A result that jumps (the step count changing) meets no target inside the jump: the search
    // ends with both sides of the jump, as close to it as doubles go.
    const BisectionResult result = Bisect(Function([](double x) { return x < 1.25 ? 7.4 : 7.6; }), 0, 2, 7.5);
    ASSERT_EQ(result.Result, BisectionResult::Outcome::Found);
    EXPECT_EQ(std::min(result.Value, result.OtherValue), 7.4);
    EXPECT_EQ(std::max(result.Value, result.OtherValue), 7.6);
    EXPECT_NEAR(result.Input, 1.25, 1e-11);
    EXPECT_NEAR(result.OtherInput, 1.25, 1e-11);
}

TEST(Solver, BisectionTellsAnEmptyBracketAndAFailedShot) {
    using Outcome = BisectionResult::Outcome;
    const BisectionResult empty = Bisect(Function([](double x) { return x * x; }), 2, 3, 2);
    EXPECT_EQ(empty.Result, Outcome::NoSignChange);
    EXPECT_EQ(empty.LowValue, 4);
    EXPECT_EQ(empty.HighValue, 9);

    // A shot failing at an end or on the way ends the search where it failed, with its message.
    const BisectionResult atEnd = Bisect(Function([](double x) { return x; }, 1.2), 0, 3, 2);
    EXPECT_EQ(atEnd.Result, Outcome::ShotFailed);
    EXPECT_EQ(atEnd.Input, 3);
    EXPECT_EQ(atEnd.Message, "selhalo při " + std::to_string(3.0));
    const QuantityAt holed = [](double x, std::string& message) -> std::optional<double> {
        if (x > 0.4 && x < 0.6) {
            message = "díra";
            return std::nullopt;
        }
        return x;
    };
    const BisectionResult onTheWay = Bisect(holed, 0, 1, 0.9);
    EXPECT_EQ(onTheWay.Result, Outcome::ShotFailed);
    EXPECT_EQ(onTheWay.Input, 0.5);
    EXPECT_EQ(onTheWay.Message, "díra");
}

TEST(Solver, GoldenSectionFindsTheHumpAndSkipsFailedShots) {
    const auto hump = Function([](double x) { return 5 - (x - 1.234) * (x - 1.234); }, 2.5);
    std::vector<double> grid = GridValues({0, 0, 3, 21});
    std::vector<std::optional<double>> values;
    std::string message;
    for (double x : grid)
        values.push_back(hump(x, message));
    const std::optional<MaximumResult> best = GoldenSectionMaximum(hump, grid, values);
    ASSERT_TRUE(best);
    EXPECT_NEAR(best->Input, 1.234, 1e-6);
    EXPECT_NEAR(best->Value, 5, 1e-12);

    // A rising curve whose shots fail beyond 2.5: the best is the last one that completes.
    const auto rising = Function([](double x) { return x; }, 2.5);
    values.clear();
    for (double x : grid)
        values.push_back(rising(x, message));
    const std::optional<MaximumResult> edge = GoldenSectionMaximum(rising, grid, values);
    ASSERT_TRUE(edge);
    EXPECT_LE(edge->Input, 2.5);
    EXPECT_GT(edge->Input, 2.5 - 1e-6);

    const std::vector<std::optional<double>> none(grid.size());
    EXPECT_FALSE(GoldenSectionMaximum(rising, grid, none));
}

TEST(Spread, ChronographFiguresOfAString) {
    const ChronographFigures f = Chronograph({180, 184, 182});
    EXPECT_EQ(f.Count, 3);
    EXPECT_EQ(f.Mean, 182);
    EXPECT_EQ(f.StandardDeviation, 2); // of the sample: sqrt((4 + 4 + 0) / 2)
    EXPECT_EQ(f.Lowest, 180);
    EXPECT_EQ(f.Highest, 184);
    EXPECT_EQ(f.ExtremeSpread(), 4);
    const ChronographFigures one = Chronograph({175});
    EXPECT_EQ(one.StandardDeviation, 0);
    EXPECT_EQ(one.ExtremeSpread(), 0);
    EXPECT_EQ(Chronograph({}).Count, 0);
}

TEST(Spread, InputsScatterNormallyByTheGivenShareOfTheirValue) {
    const WeaponInputs base = InputsOf(RifleFields());
    const std::vector<InputScatter> scatter = {{Field("PelletMassG"), 2}, {Field("FrictionCoefficient"), 0}};
    const int shots = 20000;
    const BatchPlan plan = SpreadPlan(base, scatter, shots, 42);
    ASSERT_EQ(plan.ShotCount(), static_cast<size_t>(shots));
    EXPECT_EQ(plan.Values, SpreadPlan(base, scatter, shots, 42).Values);
    EXPECT_NE(plan.Values, SpreadPlan(base, scatter, shots, 43).Values);

    std::vector<double> masses;
    int withinOneSd = 0;
    for (int i = 0; i < shots; ++i) {
        const double mass = plan.Values[2 * i];
        masses.push_back(mass);
        withinOneSd += std::abs(mass - 0.93) < 0.0186;
        EXPECT_EQ(plan.Values[2 * i + 1], 0.1); // no scatter asked
    }
    const ChronographFigures f = Chronograph(masses);
    EXPECT_NEAR(f.Mean, 0.93, 0.0005);
    EXPECT_NEAR(f.StandardDeviation, 0.93 * 0.02, 0.93 * 0.02 * 0.03);
    EXPECT_NEAR(withinOneSd / double(shots), 0.6827, 0.015); // a normal, not a uniform, scatter
}

std::vector<std::string> Arguments(std::initializer_list<const char*> list) {
    return {list.begin(), list.end()};
}

TEST(CommandLine, BatchOptionsParseIntoTheirFields) {
    const CliOptions sweep = ParseCommandLine(
        Arguments({"sweep", "gun.txt", "--vary", "BarrelLengthMm=300:600:7", "--vary=PelletMassG=-0.5:1e-1:2",
                   "--jobs", "3", "--set", "WeaponName=", "--set", "TimeStepMs=0,02"}));
    EXPECT_EQ(sweep.Command, CliCommand::Sweep);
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

#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Calculation.h"
#include "platform/FloatingPoint.h"
#include "tests/engine/EngineTestSupport.h"

using namespace ferolka;
using namespace ferolka::test;

namespace {

const SummaryLines ReferenceLines = {
    "-----------------------------------------------------",
    " Počet kroků:             1124 ",
    " Maximální tlak:           4.70  MPa",
    " Max. rychlost pístu:    8.81  m/s",
    " Max. teplota:          813.18  K",
    " Rychlost střely:      188.34  m/s",
    " Energie střely:           8.87  J",
};

bool SameSummary(const ShotSummary& a, const ShotSummary& b) {
    return a.MaxPressure == b.MaxPressure && a.MaxPistonVelocity == b.MaxPistonVelocity &&
           a.MaxTemperature == b.MaxTemperature && a.MuzzleEnergy == b.MuzzleEnergy;
}

TEST(Calculate, ReferenceGunWithEitherDecimalSeparator) {
    for (char separator : {'.', ','}) {
        SCOPED_TRACE(separator);
        Calculator calc;
        const FieldTexts fields = separator == '.' ? ReferenceFields() : WithDecimalComma(ReferenceFields());
        const auto lines = calc.Run(fields, separator);
        ASSERT_TRUE(lines) << calc.LastMessage();
        EXPECT_EQ(*lines, ReferenceLines);
        EXPECT_EQ(calc.plots, 1);

        // The shot in display units; the entry past it stays in SI units.
        const ShotHistory& h = *calc.history;
        EXPECT_EQ(h.StepCount, 1124);
        EXPECT_NEAR(h.Time[1124], 11.25, 1e-9);
        EXPECT_NEAR(h.PelletTravel[1124], 449.001, 5e-4);
        EXPECT_NEAR(h.Pressure[759], 1.086941, 5e-7);
        EXPECT_NEAR(h.PistonTravel[899], 49.091, 5e-4);
        EXPECT_NEAR(h.Time[1125], 0.01126, 1e-15);
        EXPECT_NEAR(h.PelletTravel[1125], 0.450885, 5e-7);

        EXPECT_NEAR(calc.summary.MaxPressure, 4.70, 0.005);
        EXPECT_NEAR(calc.summary.MaxPistonVelocity, 8.81, 0.005);
        EXPECT_NEAR(calc.summary.MaxTemperature, 813.18, 0.005);
        EXPECT_NEAR(calc.summary.MuzzleEnergy, 8.87, 0.005);
        EXPECT_NEAR(MuzzleVelocity(h), 188.34, 0.005);
    }
}

TEST(Calculate, RepeatedCalculationsGiveTheSameShot) {
    Calculator calc;
    ASSERT_TRUE(calc.Run(ReferenceFields()));
    const auto first = std::make_unique<ShotHistory>(*calc.history);
    // A failed run in between must not leak into the next one.
    EXPECT_FALSE(calc.Run(Changed(ReferenceFields(), {{16, "0.001"}})));
    const auto lines = calc.Run(ReferenceFields());
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, ReferenceLines);
    EXPECT_EQ(calc.plots, 2);
    // Temperature is not cleared between runs, but the shot's entries are rewritten.
    EXPECT_EQ(std::memcmp(first->Temperature, calc.history->Temperature, 1126 * sizeof(double)), 0);
    EXPECT_EQ(std::memcmp(first->Time, calc.history->Time, sizeof first->Time), 0);
    EXPECT_EQ(std::memcmp(first->Pressure, calc.history->Pressure, sizeof first->Pressure), 0);
}

TEST(Calculate, PlotSeesTheDisplayUnitsBeforeTheSummaryChanges) {
    auto parameters = std::make_unique<ModelParameters>();
    auto history = std::make_unique<ShotHistory>();
    ShotSummary summary;
    bool plotted = false;
    Calculate(ReferenceFields(), '.', *parameters, *history, summary, [&] {
        plotted = true;
        EXPECT_NEAR(history->Time[history->StepCount], 11.25, 1e-9);
        EXPECT_EQ(summary.MaxPressure, 0.0);
    });
    EXPECT_TRUE(plotted);
    EXPECT_GT(summary.MaxPressure, 0.0);
}

TEST(Calculate, NegativePistonDiameterWithNegativeSealThicknessGivesTheSameShot) {
    Calculator positive, negative;
    const auto lines = positive.Run(ReferenceFields());
    const auto negativeLines = negative.Run(Changed(ReferenceFields(), {{7, "-25"}, {9, "-2"}}));
    ASSERT_TRUE(lines);
    ASSERT_TRUE(negativeLines) << negative.LastMessage();
    EXPECT_EQ(*negativeLines, *lines);
    EXPECT_TRUE(SameHistory(*negative.history, *positive.history));
}

// Failing commands, each run after a completed reference calculation.
struct FailureCase {
    const char* name;
    FieldTexts fields;
    std::string message;
    char separator = '.';
};

const std::string Invalid(InvalidParametersText);

const FailureCase RejectedBeforeTheRun[] = {
    {"all fields at their initial text",
     FieldTexts{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, Invalid},
    {"calibre 0", Changed(ReferenceFields(), {{1, "0"}}), Invalid},
    {"negative calibre", Changed(ReferenceFields(), {{1, "-4.5"}}), Invalid},
    {"pellet mass 0", Changed(ReferenceFields(), {{2, "0"}}), Invalid},
    {"barrel length 0", Changed(ReferenceFields(), {{3, "0"}}), Invalid},
    {"resistance 0", Changed(ReferenceFields(), {{4, "0"}}), Invalid},
    {"start pressure 0", Changed(ReferenceFields(), {{5, "0"}}), Invalid},
    {"piston mass 0", Changed(ReferenceFields(), {{6, "0"}}), Invalid},
    {"piston diameter 0", Changed(ReferenceFields(), {{7, "0"}}), Invalid},
    {"negative piston diameter alone", Changed(ReferenceFields(), {{7, "-25"}}), Invalid},
    {"friction 0", Changed(ReferenceFields(), {{8, "0"}}), Invalid},
    {"seal thickness 0", Changed(ReferenceFields(), {{9, "0"}}), Invalid},
    {"spring mass 0", Changed(ReferenceFields(), {{10, "0"}}), Invalid},
    {"minimum force 0", Changed(ReferenceFields(), {{11, "0"}}), Invalid},
    {"maximum force equal to the minimum", Changed(ReferenceFields(), {{12, "200"}}), Invalid},
    {"maximum force below the minimum", Changed(ReferenceFields(), {{12, "150"}}), Invalid},
    {"stroke 0", Changed(ReferenceFields(), {{13, "0"}}), Invalid},
    {"negative stroke", Changed(ReferenceFields(), {{13, "-50"}}), Invalid},
    {"exponent 0", Changed(ReferenceFields(), {{14, "0"}}), Invalid},
    {"atmosphere 0", Changed(ReferenceFields(), {{15, "0"}}), Invalid},
    {"step 0", Changed(ReferenceFields(), {{16, "0"}}), Invalid},
    // Conversion: the first bad field in the command's order wins.
    {"text in a field", Changed(ReferenceFields(), {{4, "abc"}}),
     "'abc' is not a valid floating point value"},
    {"empty field", Changed(ReferenceFields(), {{16, "x"}, {1, ""}}),
     "'' is not a valid floating point value"},
    {"stroke is read before the maximum force", Changed(ReferenceFields(), {{12, "max"}, {13, "zdvih"}}),
     "'zdvih' is not a valid floating point value"},
    {"stroke check before the maximum force", Changed(ReferenceFields(), {{12, "max"}, {13, "0"}}), Invalid},
    {"bad field wins over a later invalid value", Changed(ReferenceFields(), {{14, "1.4.1"}, {16, "0"}}),
     "'1.4.1' is not a valid floating point value"},
    {"invalid value does not hide a later bad field", Changed(ReferenceFields(), {{2, "0"}, {15, "0,1"}}),
     "'0,1' is not a valid floating point value"},
    {"point under the Czech separator", ReferenceFields(), "'4.5' is not a valid floating point value", ','},
    {"comma under the point separator", Changed(ReferenceFields(), {{9, "2,0"}}),
     "'2,0' is not a valid floating point value"},
    {"number beyond a double", Changed(ReferenceFields(), {{10, "1e400"}}), OverflowText},
    {"derived value beyond a double", Changed(ReferenceFields(), {{5, "1e303"}}), OverflowText},
};

TEST(Calculate, RejectedInputsLeaveTheShotAndSummaryAlone) {
    for (const auto& c : RejectedBeforeTheRun) {
        SCOPED_TRACE(c.name);
        Calculator calc;
        ASSERT_TRUE(calc.Run(ReferenceFields()));
        const auto historyBefore = std::make_unique<ShotHistory>(*calc.history);
        const ShotSummary summaryBefore = calc.summary;

        EXPECT_FALSE(calc.Run(c.fields, c.separator));
        EXPECT_EQ(calc.presenter.Shown.size(), 1u);
        EXPECT_EQ(calc.LastMessage(), c.message);
        EXPECT_TRUE(SameHistory(*calc.history, *historyBefore));
        EXPECT_TRUE(SameSummary(calc.summary, summaryBefore));
        EXPECT_EQ(calc.plots, 1);
    }
}

TEST(Calculate, SlotsConvertedBeforeABadFieldKeepTheirNewValues) {
    ModelParameters reference;
    ConvertFieldTexts(ReferenceFields(), '.', reference);

    ModelParameters p; // all zero
    const FieldTexts badSeal = Changed(WithDecimalComma(ReferenceFields()), {{9, "2 mm"}});
    EXPECT_THROW(ConvertFieldTexts(badSeal, ',', p), ConvertError);
    EXPECT_EQ(p.FrictionCoefficient, reference.FrictionCoefficient);
    EXPECT_EQ(p.PistonArea, reference.PistonArea);
    EXPECT_EQ(p.BoreArea, reference.BoreArea);
    EXPECT_EQ(p.SealArea, 0.0);
    EXPECT_EQ(p.SpringMass, 0.0);
    EXPECT_EQ(p.TimeStep, 0.0);

    // A derivation that overflows keeps the slot's old value, as a trapping FPU would.
    ModelParameters q;
    ClearFloatingPointFaults();
    EXPECT_THROW(ConvertFieldTexts(Changed(ReferenceFields(), {{5, "1e303"}}), '.', q), FloatingPointError);
    EXPECT_EQ(q.BarrelResistance, 1.1);
    EXPECT_EQ(q.StartPressure, 0.0);
    ClearFloatingPointFaults();
}

TEST(Calculate, ConversionMatchesTheDerivationFromConvertedInputs) {
    ModelParameters fromTexts, fromInputs;
    ConvertFieldTexts(ReferenceFields(), '.', fromTexts);
    DeriveModelParameters(ReferenceInputs(), fromInputs);
    EXPECT_EQ(std::memcmp(&fromTexts, &fromInputs, sizeof fromTexts), 0);
}

const FailureCase StoppedInTheRun[] = {
    {"step limit", Changed(ReferenceFields(), {{16, "0.001"}}), std::string(StepLimitText)},
    {"energy limit", Changed(ReferenceFields(), {{7, "32"}, {12, "1500"}, {11, "700"}, {2, "1"}, {13, "80"}}),
     std::string(EnergyLimitText)},
    {"muzzle in the first step", Changed(ReferenceFields(), {{5, "0.0001"}, {16, "2"}, {3, "0.0001"}}),
     std::string(MuzzleInFirstStepText)},
    {"fault in a coarse step", Changed(ReferenceFields(), {{16, "5"}}), InvalidOperationText},
};

TEST(Calculate, StoppedRunLeavesItsEntriesInSiUnitsAndThePreviousSummary) {
    for (const auto& c : StoppedInTheRun) {
        SCOPED_TRACE(c.name);
        Calculator calc;
        ASSERT_TRUE(calc.Run(ReferenceFields()));
        const ShotSummary summaryBefore = calc.summary;

        EXPECT_FALSE(calc.Run(c.fields));
        EXPECT_EQ(calc.LastMessage(), c.message);
        EXPECT_EQ(calc.history->StepCount, 1124);
        EXPECT_TRUE(SameSummary(calc.summary, summaryBefore));
        EXPECT_EQ(calc.plots, 1);
        // Entry 0 holds the first step in seconds; nothing past the run's entries survives the
        // clearing but the temperature.
        const double step = calc.parameters->TimeStep;
        EXPECT_NEAR(calc.history->Time[0], step, step * 1e-12);
        EXPECT_EQ(calc.history->Time[10001], 0.0);
        EXPECT_EQ(calc.history->Pressure[10001], 0.0);
    }
}

TEST(Calculate, StepLimitShowsAfterEntryTenThousand) {
    Calculator calc;
    EXPECT_FALSE(calc.Run(Changed(ReferenceFields(), {{16, "0.001"}})));
    EXPECT_EQ(calc.presenter.Shown, std::vector<std::string>{std::string(StepLimitText)});
    EXPECT_NEAR(calc.history->Time[10000], 0.010001, 1e-15);
    EXPECT_EQ(calc.history->Time[10001], 0.0);
}

TEST(Summary, MaximaLeaveOutTheMuzzleEntryAndStartAtZero) {
    auto h = std::make_unique<ShotHistory>();
    h->StepCount = 3;
    const double pressure[] = {1, 3, 2, 50};
    const double pistonVelocity[] = {-5, -1, -2, 40};
    const double temperature[] = {300, 310, 305, 1000};
    std::copy(std::begin(pressure), std::end(pressure), h->Pressure);
    std::copy(std::begin(pistonVelocity), std::end(pistonVelocity), h->PistonVelocity);
    std::copy(std::begin(temperature), std::end(temperature), h->Temperature);
    h->PelletVelocity[3] = 4;
    ModelParameters p;
    p.PelletMass = 0.0005;

    const ShotSummary s = ComputeSummary(*h, p);
    EXPECT_EQ(s.MaxPressure, 3);
    EXPECT_EQ(s.MaxPistonVelocity, 0);
    EXPECT_EQ(s.MaxTemperature, 310);
    EXPECT_EQ(s.MuzzleEnergy, 0.5 * 0.0005 * 4 * 4);
}

TEST(Summary, LinesKeepTheirWidthsBlanksAndPoint) {
    struct Case {
        int stepCount;
        ShotSummary summary;
        double muzzleVelocity;
        SummaryLines expected;
    };
    const Case cases[] = {
        {0,
         {0, 0, 0, 0},
         0,
         {"-----------------------------------------------------",
          " Počet kroků:                  ", " Maximální tlak:           0.00  MPa",
          " Max. rychlost pístu:    0.00  m/s", " Max. teplota:            0.00  K",
          " Rychlost střely:        0.00  m/s", " Energie střely:           0.00  J"}},
        {10000,
         {123456.785, 12345.678, -0.004, 1.005},
         -2.5,
         {"-----------------------------------------------------", " Počet kroků:            10000 ",
          " Maximální tlak:      123456.79  MPa", " Max. rychlost pístu: 12345.68  m/s",
          " Max. teplota:           -0.00  K", " Rychlost střely:       -2.50  m/s",
          " Energie střely:           1.00  J"}},
    };
    for (const auto& c : cases) {
        auto h = std::make_unique<ShotHistory>();
        h->StepCount = c.stepCount;
        h->PelletVelocity[c.stepCount] = c.muzzleVelocity;
        EXPECT_EQ(FormatSummaryLines(*h, c.summary), c.expected);
    }
}

} // namespace

// The program's texts for every ending of a calculation, a load and a fault, and the memo lines.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Calculation.h"
#include "frontend/MessageCatalogue.h"
#include "tests/support/Guns.h"

using namespace ferolka;
using namespace ferolka::test;

namespace {

TEST(MessageCatalogue, EveryEndingHasItsMessage) {
    const struct {
        ShotOutcome Outcome;
        std::string Text;
    } cases[] = {
        {{}, ""},
        {{ShotEnding::NotANumber, 3, "1,1"}, "'1,1' is not a valid floating point value"},
        {{ShotEnding::NotANumber, 0, ""}, "'' is not a valid floating point value"},
        {{ShotEnding::InvalidParameters}, "Jeden nebo více parametrů špatně zadány."},
        {{ShotEnding::StepLimit}, "Dosaženo maximálního počtu kroků 10000. Zvětšete krok."},
        {{ShotEnding::EnergyLimit}, "Dosažena maximální energie střely 16 J."},
        {{ShotEnding::MuzzleInFirstStep}, "Střela opustila hlaveň v prvním kroku. Zmenšete krok."},
        {{ShotEnding::InvalidOperation}, "Invalid floating point operation"},
        {{ShotEnding::DivisionByZero}, "Floating point division by zero"},
        {{ShotEnding::Overflow}, "Floating point overflow"},
        {{ShotEnding::Overflow, 0, "1e999"}, "Floating point overflow"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OutcomeText(c.Outcome), c.Text) << int(c.Outcome.Ending);

    EXPECT_EQ(LoadText(LoadOutcome::Loaded), "");
    EXPECT_EQ(LoadText(LoadOutcome::FileNotLoaded), "Soubor nenačten");
    EXPECT_EQ(LoadText(LoadOutcome::NotParameterFile), "Nejedná se o soubor s parametry");
    EXPECT_EQ(LoadText(LoadOutcome::NumberOverflow), "Floating point overflow");
}

TEST(MessageCatalogue, SummaryLinesOfTheReferenceGun) {
    auto parameters = std::make_unique<ModelParameters>();
    auto history = std::make_unique<ShotHistory>();
    ShotSummary summary;
    ASSERT_TRUE(Calculate(ReferenceFields(), '.', *parameters, *history, summary).Completed());
    const SummaryLines expected = {
        "-----------------------------------------------------",
        " Počet kroků:             1124 ",
        " Maximální tlak:           4.70  MPa",
        " Max. rychlost pístu:    8.81  m/s",
        " Max. teplota:          813.18  K",
        " Rychlost střely:      188.34  m/s",
        " Energie střely:           8.87  J",
    };
    EXPECT_EQ(FormatSummaryLines(*history, summary), expected);
}

} // namespace

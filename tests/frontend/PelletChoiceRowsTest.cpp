// The table of which pellet for a gun: the range in the downrange titles, a pellet without a BC
// with empty downrange cells, a shot or flight that ended with a message with that message, and
// the catalogue's laws carried into the comparison.
#include <gtest/gtest.h>

#include "frontend/PelletChoiceRows.h"
#include "tests/support/ScopedLanguage.h"

using namespace ferolka;
using namespace ferolka::test;

namespace {

// Builds a row whose shot completed, with no flight. The cases add a flight or replace the outcome
// afterwards, so each row differs from a plain success only in what its case is about.
PelletChoiceRow Shot(PelletCandidate pellet, double velocity, double energy) {
    PelletChoiceRow row;
    row.Pellet = std::move(pellet);
    row.Shot.Ran = true;
    row.Shot.MuzzleVelocity = velocity;
    row.Shot.Summary.MuzzleEnergy = energy;
    return row;
}

TEST(PelletChoiceRows, EveryKindOfRowInBothSeparatorsAndLanguages) {
    PelletChoice choice;
    choice.RangeM = 30;
    PelletChoiceRow flown = Shot({"Flown", 0.547, 0.021, DragLaw::G1()}, 230.126, 14.4837);
    flown.Flight = TrajectoryResult{};
    // The height is in metres and the drop column in millimetres: -0.01234 becomes -12.34 and is
    // shown as -12,3.
    flown.Flight->Points = {{30, -0.01234, 205.5, 11.55, 0.14, 0}};
    PelletChoiceRow zeroed = Shot({"At zero", 0.547, 0.02, DragLaw::Constant()}, 230, 14.5);
    zeroed.Flight = TrajectoryResult{};
    // -0.00004 m is -0.04 mm, which rounds to zero at one decimal. The cell must read "0.0" and
    // not "-0.0".
    zeroed.Flight->Points = {{30, -0.00004, 205, 11.5, 0.14, 0}};
    PelletChoiceRow stalled = Shot({"Stalled", 0.547, 0.001, DragLaw::G1()}, 230, 14.5);
    // A flight that fell short has no points, only the distance it reached. Its downrange cells
    // stay empty and 12.5 m appears in the message.
    stalled.Flight = TrajectoryResult{TrajectoryOutcome::RangeNotReached, 0, {}, 12.5};
    PelletChoiceRow stopped = Shot({"Stopped", 1.2, {}, DragLaw::G1()}, 0, 0);
    // The shot itself ended with a message here, so there is no muzzle velocity to show either,
    // and the zeros given above must not be printed as results.
    stopped.Shot.Outcome = ShotOutcome(ShotEnding::EnergyLimit);
    choice.Rows = {flown, zeroed, Shot({"No BC", 0.9, {}, DragLaw::G1()}, 180, 14.58), stalled, stopped};

    ScopedLanguage czech(Language::Czech);
    const CellRows rows = PelletChoiceRows(choice);
    // One title row and five pellets. ASSERT guards the indexing below, where choice.Rows[i] is
    // found at texts[i + 1].
    ASSERT_EQ(rows.size(), 6u);
    // The cells are independent of the separator, which is applied only when they become text; the
    // same rows are printed below with a point as well.
    const TextRows texts = CellTexts(rows, ',');
    EXPECT_EQ(texts[0],
              (std::vector<std::string>{"Střela", "Hmotnost [g]", "BC", "Úsťová rychlost [m/s]",
                                        "Úsťová energie [J]", "Pokles na 30 m [mm]", "Rychlost na 30 m [m/s]",
                                        "Energie na 30 m [J]", "Hlášení"}));
    EXPECT_EQ(texts[1], (std::vector<std::string>{"Flown", "0,547", "0,021 (G1)", "230,13", "14,48", "-12,3",
                                                  "205,50", "11,55", ""}));
    EXPECT_EQ(CellTexts(rows, '.')[2][5], "0.0");
    EXPECT_EQ(texts[2][2], "0,02 (const)");
    EXPECT_EQ(CellTexts(rows, '.')[1][2], "0.021 (G1)");
    EXPECT_EQ(texts[3], (std::vector<std::string>{"No BC", "0,900", "–", "180,00", "14,58", "", "", "", ""}));
    EXPECT_EQ(texts[4][5], "");
    // The separator here is a comma, yet the message keeps its point: it is finished text that
    // CellTexts does not reformat.
    EXPECT_NE(texts[4][8].find("12.5 m"), std::string::npos) << texts[4][8]; // the message's own figure
    // Leaves out the three pellet columns and the final message, so columns 3 to 7, the two muzzle
    // and three downrange figures, must be empty.
    EXPECT_EQ(std::vector<std::string>(texts[5].begin() + 3, texts[5].end() - 1),
              std::vector<std::string>(5, ""));
    EXPECT_FALSE(texts[5][8].empty());

    // Takes over while the Czech scope is still alive; the two are destroyed in reverse order. The
    // rows are built again so that titles and messages come out in English.
    ScopedLanguage english(Language::English);
    const TextRows englishTexts = CellTexts(PelletChoiceRows(choice), '.');
    EXPECT_NE(englishTexts[0], texts[0]);
    EXPECT_NE(englishTexts[0][5].find("30"), std::string::npos);
    EXPECT_NE(englishTexts[4][8], texts[4][8]);
}

TEST(PelletChoiceRows, CatalogueLawsBecomeDragLaws) {
    // The three catalogue entries must all come through in their order, including the one with no
    // law and no BC.
    const std::vector<PelletCandidate> candidates =
        PelletCandidates({{"G1 pellet", 4.5, 0.547, 0.021, PelletDragLaw::G1, "maker"},
                          {"Const pellet", 5.5, 1.03, 0.03, PelletDragLaw::Constant, ""},
                          {"Bare", 4.5, 0.5, {}, PelletDragLaw::None, ""}});
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0].Name, "G1 pellet");
    EXPECT_EQ(candidates[0].MassG, 0.547);
    EXPECT_EQ(candidates[0].Bc, 0.021);
    EXPECT_EQ(CellText(CandidateBcCell(candidates[0]), '.'), "0.021 (G1)");
    EXPECT_EQ(candidates[1].Law.Form, DragLaw::Kind::Constant);
    EXPECT_EQ(CellText(CandidateBcCell(candidates[1]), ','), "0,03 (const)");
    EXPECT_FALSE(candidates[2].Bc);
    // A missing BC shows as a dash with no law after it, so that it cannot be read as a
    // coefficient of zero.
    EXPECT_EQ(CellText(CandidateBcCell(candidates[2]), ','), "–");
}

} // namespace

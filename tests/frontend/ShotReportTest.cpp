// The printed report's content: the blocks in their order, each row split into its label, its
// value with the chosen separator and its unit, in Czech and in English.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "frontend/ShotReport.h"
#include "tests/support/Guns.h"
#include "tests/support/ScopedLanguage.h"

using namespace ferolka;
using namespace ferolka::test;

namespace {

// A made-up shot whose figures are easy to spot.
struct MadeUpShot {
    // Content.History borrows the object that History owns, so a report must be built while this
    // struct is alive.
    MadeUpShot() : History(std::make_unique<ShotHistory>()) {
        History->StepCount = 1124;
        // The pellet's speed at the last step is the muzzle velocity: the report reads it at index
        // StepCount and shows 188,34. Changing one of these two lines means changing the other.
        History->PelletVelocity[1124] = 188.3398;
        Content.Name = "Pistole K-7";
        Content.Fields = WithDecimalComma(ReferenceFields());
        Content.History = History.get();
        Content.Summary.MaxPressure = 4.7;
        Content.Summary.MaxPistonVelocity = 8.814;
        Content.Summary.MaxTemperature = 813.176;
        Content.Summary.MuzzleEnergy = 8.87;
        Content.Details = {11.25, 15, 59.123, 540.03, -2.6449, true};
        Content.DecimalSeparator = ',';
        Content.GraphY = "Tlak [MPa]";
        Content.GraphX = "Čas [ms]";
        Content.GraphAspect = 0.5;
    }
    std::unique_ptr<ShotHistory> History;
    ShotReportContent Content;
};

// Returns a reference into doc, which must outlive it, so callers keep the document in a named
// variable. The first matching heading wins.
const ReportBlock& BlockAfter(const ReportDocument& doc, const std::string& heading) {
    // Writing i + 1 < size, and not i < size - 1, keeps an empty document from wrapping round to a
    // huge limit. It also means a heading with no block after it is not found.
    for (size_t i = 0; i + 1 < doc.Blocks.size(); ++i)
        if (doc.Blocks[i].Kind == ReportBlockKind::Heading && doc.Blocks[i].Text == heading)
            return doc.Blocks[i + 1];
    ADD_FAILURE() << "no heading " << heading;
    // Static, because the returned reference has to stay valid after the function ends. A test
    // with a missing heading goes on with an empty block and fails its row checks instead of
    // crashing.
    static const ReportBlock none;
    return none;
}

void ExpectRow(const ReportBlock& block, size_t row, const ReportRow& expected) {
    // Returns from this helper only, so a missing row is reported and the test carries on with its
    // other rows.
    ASSERT_LT(row, block.Rows.size());
    EXPECT_EQ(block.Rows[row].Label, expected.Label);
    EXPECT_EQ(block.Rows[row].Value, expected.Value);
    EXPECT_EQ(block.Rows[row].Unit, expected.Unit);
}

TEST(ShotReport, CzechRowsSplitIntoLabelValueAndUnit) {
    ScopedLanguage czech(Language::Czech);
    MadeUpShot shot;
    const ReportDocument doc = BuildShotReport(shot.Content);
    EXPECT_EQ(doc.Title, "Výpočet výstřelu: Pistole K-7");
    EXPECT_EQ(doc.PageNumbers, "Strana %1 z %2");

    const ReportBlock& inputs = BlockAfter(doc, "Vstupní hodnoty");
    // One row for each input field, in field order, so row 15 is the sixteenth field. The values
    // are the field texts as entered, "4,5" and not "4,500".
    EXPECT_EQ(inputs.Rows.size(), 16u);
    EXPECT_EQ(inputs.Columns, 2);
    ExpectRow(inputs, 0, {"Ráže", "4,5", "mm"});
    ExpectRow(inputs, 3, {"Koef. odporu", "1,1", "-"});
    ExpectRow(inputs, 15, {"Krok výpočtu", "0,01", "ms"});

    const ReportBlock& results = BlockAfter(doc, "Výsledky");
    ExpectRow(results, 0, {"Počet kroků", "1124", ""});
    // Results are formatted from numbers, unlike the inputs, so 4.7 is filled up to 4,70 here and
    // 11.25 to 11,250 in the details below.
    ExpectRow(results, 1, {"Maximální tlak", "4,70", "MPa"});
    ExpectRow(results, 3, {"Max. teplota", "813,18", "K"});
    ExpectRow(results, 4, {"Rychlost střely", "188,34", "m/s"});

    const ReportBlock& details = BlockAfter(doc, "Podrobnosti");
    ExpectRow(details, 0, {"Čas opuštění hlavně", "11,250", "ms"});
    ExpectRow(details, 3, {"Max. teplota vzduchu", "540,03", "°C"});
    ExpectRow(details, 4, {"Rychlost pístu při výletu střely", "-2,64", "m/s"});

    const ReportBlock& picture = BlockAfter(doc, "Graf");
    EXPECT_EQ(picture.Kind, ReportBlockKind::Picture);
    // The block carries just a picture index and a height-to-width figure taken from the content;
    // the caption is put together from GraphY and GraphX.
    EXPECT_EQ(picture.Picture, 0);
    EXPECT_EQ(picture.PictureAspect, 0.5);
    EXPECT_EQ(picture.Text, "Tlak [MPa] v závislosti na veličině Čas [ms]");
}

TEST(ShotReport, EnglishRowsWithAPoint) {
    ScopedLanguage english(Language::English);
    MadeUpShot shot;
    // The fields keep their commas, as only the separator for calculated figures changes. This is
    // why the calibre below is still "4,5" while the peak pressure reads "4.70".
    shot.Content.DecimalSeparator = '.';
    const ReportDocument doc = BuildShotReport(shot.Content);
    EXPECT_EQ(doc.Title, "Shot calculation: Pistole K-7");
    ExpectRow(BlockAfter(doc, "Inputs"), 0, {"Calibre", "4,5", "mm"}); // as the field shows it
    ExpectRow(BlockAfter(doc, "Results"), 1, {"Peak pressure", "4.70", "MPa"});
    ExpectRow(BlockAfter(doc, "Details"), 0, {"Barrel time", "11.250", "ms"});
}

TEST(ShotReport, DieselingWarningOnlyWithTheRisk) {
    ScopedLanguage czech(Language::Czech);
    for (const bool risk : {true, false}) {
        MadeUpShot shot;
        shot.Content.Details.DieselingRisk = risk;
        const ReportDocument doc = BuildShotReport(shot.Content);
        int warnings = 0;
        // rfind with start position 0 can match only at the very beginning, which makes it a
        // prefix test. The bool adds 0 or 1, so a warning printed twice would be caught too.
        for (const ReportBlock& block : doc.Blocks)
            warnings += block.Kind == ReportBlockKind::Paragraph && block.Text.rfind("Varování:", 0) == 0;
        EXPECT_EQ(warnings, risk ? 1 : 0) << risk;
    }
}

} // namespace

// The cells of the tables as each front end writes them: the command line with the decimal point,
// a Czech window with the comma, in every kind of cell; words are left as they are.
#include <string>

#include <gtest/gtest.h>

#include "frontend/TableCells.h"

using namespace ferolka;

namespace {

TEST(TableCells, EveryKindOfCellWithEitherSeparator) {
    const struct {
        Cell Shown;
        std::string Point, Comma; // written out by hand
    } cases[] = {
        {TextCell("list-0.68g.txt"), "list-0.68g.txt", "list-0.68g.txt"},
        {FixedCell(162.0249, 2), "162.02", "162,02"},
        {FixedCell(10, 0), "10", "10"},
        {FixedCell(319.6462498488836, 2, "N"), "319.65 N", "319,65 N"},
        {GeneralCell(0.00113), "0.00113", "0,00113"},
        {PlusMinusCell(162.0249, 0.7051, 2), "162.02 ± 0.71", "162,02 ± 0,71"},
        {DifferenceCell(FixedCell(0.123, 2), Cell::Sign::Difference), "+0.12", "+0,12"},
        {DifferenceCell(FixedCell(-0.3, 2), Cell::Sign::Difference), "-0.30", "-0,30"},
        {DifferenceCell(FixedCell(-0.001, 2), Cell::Sign::Difference), "0.00", "0,00"}, // no "-0.00"
        {DifferenceCell(FixedCell(-0.001, 2), Cell::Sign::DifferenceOrBlank), "", ""},
        {DifferenceCell(GeneralCell(100), Cell::Sign::DifferenceOrBlank), "+100", "+100"},
        {DifferenceCell(GeneralCell(-0.5), Cell::Sign::DifferenceOrBlank), "-0.5", "-0,5"},
        {DifferenceCell(GeneralCell(0), Cell::Sign::DifferenceOrBlank), "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CellText(c.Shown, '.'), c.Point);
        EXPECT_EQ(CellText(c.Shown, ','), c.Comma);
    }
    const CellRows rows = {{TextCell("Průměr"), TextCell("Rozdíl [%]")}, {FixedCell(1.5, 1), TextCell("–")}};
    EXPECT_EQ(CellTexts(rows, ','), (TextRows{{"Průměr", "Rozdíl [%]"}, {"1,5", "–"}}));
}

} // namespace

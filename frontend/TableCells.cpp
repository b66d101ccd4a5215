#include "frontend/TableCells.h"

#include <algorithm>

#include "platform/NumberText.h"

namespace ferolka {

namespace {

std::string PointText(const Cell& cell) {
    switch (cell.What) {
    case Cell::Kind::Text:
        return cell.Text;
    case Cell::Kind::Fixed:
        return FormatFixed(cell.Value, 0, cell.Decimals);
    case Cell::Kind::General:
        return FloatToStr(cell.Value, '.');
    case Cell::Kind::PlusMinus:
        return FormatFixed(cell.Value, 0, cell.Decimals) + " ± " + FormatFixed(cell.Spread, 0, cell.Decimals);
    }
    return cell.Text;
}

} // namespace

std::string CellText(const Cell& cell, char decimalSeparator) {
    if (cell.What == Cell::Kind::Text) return cell.Text;
    std::string text = PointText(cell);
    if (cell.Signed != Cell::Sign::Plain) {
        // Only zeros, a point and a minus: the difference is nothing at the shown precision.
        if (cell.Value == 0 || text.find_first_not_of("-0.") == std::string::npos) {
            if (cell.Signed == Cell::Sign::DifferenceOrBlank) return "";
            Cell zero = cell;
            zero.Value = 0;
            text = PointText(zero);
        } else if (cell.Value > 0) {
            text = "+" + text;
        }
    }
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    if (!cell.Unit.empty()) text += " " + cell.Unit;
    return text;
}

TextRows CellTexts(const CellRows& rows, char decimalSeparator) {
    TextRows texts;
    texts.reserve(rows.size());
    for (const std::vector<Cell>& row : rows) {
        std::vector<std::string>& line = texts.emplace_back();
        for (const Cell& cell : row)
            line.push_back(CellText(cell, decimalSeparator));
    }
    return texts;
}

} // namespace ferolka

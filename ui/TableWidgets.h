#pragma once
// Tables of text cells in the windows: the rows the front ends build (the first one the header,
// numbers with the decimal point) shown with the locale's separator.

#include <string>
#include <vector>

#include <QString>

class QTableWidget;

namespace ferolka {

inline QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The number cells of rows with the locale's separator, as the user reads and pastes them.
std::vector<std::vector<std::string>> Localized(std::vector<std::vector<std::string>> rows);

// Fills table with rows: the first is the header; cells after the first of a row align right.
void FillTable(QTableWidget& table, const std::vector<std::vector<std::string>>& rows);

} // namespace ferolka

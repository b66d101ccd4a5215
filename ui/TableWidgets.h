#pragma once
// Tables of text cells in the windows: the rows the front ends build (the first one the header,
// numbers with the decimal point) shown with the locale's separator.

#include <string>
#include <string_view>
#include <vector>

#include <QString>

class QTableWidget;

namespace ferolka {

inline QString Q(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The number cells of rows with the locale's separator, as the user reads and pastes them.
std::vector<std::vector<std::string>> Localized(std::vector<std::vector<std::string>> rows);

// Fills table with rows: the first is the header; cells after the first of a row align right.
void FillTable(QTableWidget& table, const std::vector<std::vector<std::string>>& rows);

} // namespace ferolka

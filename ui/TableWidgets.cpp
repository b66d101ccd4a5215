#include "ui/TableWidgets.h"

#include <algorithm>

#include <QStringList>
#include <QTableWidget>

#include "platform/NumberText.h"
#include "ui/LocaleSeparator.h"

namespace ferolka {

std::vector<std::vector<std::string>> Localized(std::vector<std::vector<std::string>> rows) {
    for (std::vector<std::string>& row : rows)
        for (std::string& cell : row)
            if (ReadNumber(cell.substr(cell.starts_with('+') ? 1 : 0), '.').Ok())
                std::replace(cell.begin(), cell.end(), '.', DecimalSeparator());
    return rows;
}

void FillTable(QTableWidget& table, const std::vector<std::vector<std::string>>& localRows) {
    const std::vector<std::vector<std::string>> rows = Localized(localRows);
    table.clear();
    if (rows.empty()) {
        table.setRowCount(0);
        table.setColumnCount(0);
        return;
    }
    QStringList header;
    for (const std::string& cell : rows[0])
        header << Q(cell);
    table.setColumnCount(static_cast<int>(header.size()));
    table.setHorizontalHeaderLabels(header);
    table.setRowCount(static_cast<int>(rows.size()) - 1);
    for (size_t r = 1; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size() && c < static_cast<size_t>(header.size()); ++c) {
            auto* item = new QTableWidgetItem(Q(rows[r][c]));
            if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table.setItem(static_cast<int>(r) - 1, static_cast<int>(c), item);
        }
    table.resizeColumnsToContents();
    table.resizeRowsToContents();
}

} // namespace ferolka

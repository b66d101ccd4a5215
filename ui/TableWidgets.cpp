#include "ui/TableWidgets.h"

#include <QStringList>
#include <QTableWidget>

#include "platform/qt/LocaleSeparator.h"

namespace ferolka {

TextRows Localized(const CellRows& rows) {
    return CellTexts(rows, DecimalSeparator());
}

std::string LocalNumber(ShownQuantity quantity, double value, std::string unit) {
    return QuantityText(quantity, value, DecimalSeparator(), std::move(unit));
}

std::string LocalInput(int field, double value, std::string unit) {
    return InputText(field, value, DecimalSeparator(), std::move(unit));
}

void FillTable(QTableWidget& table, const CellRows& cells) {
    const TextRows rows = Localized(cells);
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
    table.updateGeometry(); // a table that adjusts to its contents asks for its rows' height
}

void KeepPanelWidth(QAbstractScrollArea& table) {
    QSizePolicy policy = table.sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    table.setSizePolicy(policy);
}

} // namespace ferolka

#pragma once
// The calculation window's "Střela z katalogu…" for the window tests: the catalogue files set for
// the test (the shipped file of the source tree, a user's folder of the test's own), the dialog
// opened through the menu, and a row chosen as the user chooses it.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>

#include "tests/support/PelletFiles.h"
#include "tests/ui/WindowsTestSupport.h"
#include "ui/PelletDialog.h"

namespace ferolka::test {

class PelletCatalogueFiles {
  protected:
    std::filesystem::path DataHome() const { return std::filesystem::path(dataHome_.path().toStdString()); }

  private:
    QTemporaryDir dataHome_;

  protected:
    ScopedVariable shipped_{"FEROLKA_PELLETS", ShippedPellets.c_str()};
    ScopedVariable userData_{"XDG_DATA_HOME", dataHome_.path().toUtf8().constData()};
};

inline PelletDialog* OpenPelletDialog(QMainWindow* window) {
    ClickMenu(window, "Strela1");
    auto* dialog = window->findChild<PelletDialog*>(QStringLiteral("PelletDialog"));
    if (!dialog) ADD_FAILURE() << "no pellet dialog";
    return dialog;
}

inline QTableWidget* PelletTable(PelletDialog* dialog) {
    return Find<QTableWidget>(dialog, "PelletTable");
}

// The table's row of the pellet named name, -1 when it is not shown.
inline int RowOf(QTableWidget* table, const QString& name) {
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == name) return row;
    return -1;
}

// Clicks the row's first cell, as the user picks a pellet.
inline void ClickRow(QTableWidget* table, int row) {
    QTableWidgetItem* item = table->item(row, 0);
    table->scrollToItem(item);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(item).center());
}

inline QPushButton* DialogButton(PelletDialog* dialog, QDialogButtonBox::StandardButton which) {
    return dialog->findChild<QDialogButtonBox*>()->button(which);
}

} // namespace ferolka::test

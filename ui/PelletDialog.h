#pragma once
// The dialog of the calculation window's "Střela z katalogu…": the pellets of the catalogue in a
// table, narrowed to one calibre by a list; the chosen pellet's calibre and mass go into the
// calculation window's fields. The catalogue's bad lines are listed under the table, each with its
// file and line. Numbers show the locale's decimal separator.

#include <optional>

#include <QDialog>

#include "files/PelletCatalogue.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QTableWidget;

namespace ferolka {

class PelletDialog : public QDialog {
    Q_OBJECT

  public:
    explicit PelletDialog(QWidget* parent = nullptr);

    // Shows the catalogue's pellets (all calibres) and its problems; nothing is chosen.
    void SetCatalogue(PelletCatalogue catalogue);

    // The pellet of the selected row, if one is selected.
    std::optional<Pellet> ChosenPellet() const;

  private:
    void ShowCalibre(); // fills the table with the pellets of the calibre chosen in the list
    void SelectionChanged();

    PelletCatalogue catalogue_;
    std::vector<Pellet> shown_; // the table's rows
    QComboBox* calibres_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* problems_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

} // namespace ferolka

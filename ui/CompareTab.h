#pragma once
// The tuning window's "Porovnání" tab: up to four shots of the calculation window side by side, kept
// in the session: their curves over each other and a table of their inputs and results.

#include <memory>

#include <QWidget>

#include "frontend/TableCells.h"

namespace Ui {
class CompareTab;
}

namespace ferolka {

class FileDialogs;
class Tvstup;
class TuningSession;

class CompareTab : public QWidget {
    Q_OBJECT

  public:
    // session, calculation and dialogs must outlive the tab.
    CompareTab(TuningSession& session, Tvstup& calculation, FileDialogs& dialogs, QWidget* parent = nullptr);
    ~CompareTab() override;

  private:
    void AddClick(); // keeps the calculation window's last completed shot
    void RemoveClick();
    void ShowComparison();
    CellRows Rows() const;

    std::unique_ptr<Ui::CompareTab> ui_;
    TuningSession& session_;
    Tvstup& calculation_;
    FileDialogs& dialogs_;
};

} // namespace ferolka

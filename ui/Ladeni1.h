#pragma once
// The tuning window: what a change of one input does to the shot (a sweep with a live slider, or
// a map of the energy over two inputs), which value of an input reaches a target energy or
// velocity or the largest result, up to four shots of the calculation window side by side, and
// the spread of a string of shots. It works on the calculation window's gun as "Převzít" last read
// it, and writes only a field that "Použít" fills. Every run of many shots goes to the analysis
// batch runner off the GUI thread; a new run stops the one before it. Modeless; closing it only
// hides it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "analysis/BatchRunner.h"
#include "analysis/InputSearch.h"
#include "analysis/SweepGrid.h"
#include "files/ChronographReader.h"
#include "frontend/ChronographTexts.h"
#include "frontend/TableCells.h"
#include "graph/ChartView.h"
#include "ui/BackgroundJob.h"
#include "ui/KeptShot.h"

namespace Ui {
class Tladeni;
}

class QDoubleSpinBox;
class QLineEdit;
class QTableWidget;

namespace ferolka {

class ChartView;
class FileDialogs;
class TrajectoryTab;
class Tvstup;

class Tladeni : public QWidget {
    Q_OBJECT

  public:
    // calculation and dialogs must outlive the window.
    Tladeni(Tvstup& calculation, FileDialogs& dialogs, QWidget* parent = nullptr);
    ~Tladeni() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // The gun the window works on.
    struct BaseGun {
        std::string Name;
        WeaponInputs Inputs;
    };

    void TakeFieldsClick(); // "Převzít": the calculation window's gun, converted as "Výpočet" does

    void SweepInputChanged();            // a new input: its range around the current value, then the sweep
    void SweepRunClick();                // the sweep (or the map) of the chosen range(s)
    void ShowSweep();                    // the curve of the chosen result, or the map, from the last sweep
    void SweepSliderMoved(int position); // one shot at the slider's value, shown at once
    void SweepPointPicked(int index);    // the readout of a point of the curve

    void TargetInputChanged();
    void TargetSolveClick();
    void TargetApplyClick(); // the answer into the calculation window's field
    // The chart of the search's quantity over the interval, with the target and the answer.
    void ShowTargetChart(int field, ShotQuantity quantity, std::optional<double> target, ChartCurve curve);

    void CompareAddClick(); // keeps the calculation window's last completed shot
    void CompareRemoveClick();
    void CompareClearClick();
    void ShowComparison();

    void SpreadRunClick();
    void ShowOverLimit(); // the share of the string over the chosen limit

    // The "Chronograf" tab (Ladeni1Chronograph.cpp).
    void SetUpChronographTab();
    void ChronoOpenClick();      // reads a chronograph file into the list of strings
    void ChronoRemoveClick();    // drops the chosen string
    void ChronoClearClick();     // drops every string
    void ShowChronoString();     // the chosen string's figures and picture
    void ChronoCalibrateClick(); // fits the chosen input(s) to the strings, off the GUI thread
    void ChronoApplyClick();     // the fitted values into the calculation window's fields
    CellRows ChronoRows() const;

    void SavePicture(const ChartView& chart, const char* name);
    void CopyTable(const CellRows& rows);                 // the CSV that "Uložit CSV…" writes
    void SaveCsv(const CellRows& rows, const char* name); // with the decimal point
    CellRows SweepRows() const;
    CellRows CompareRows() const;
    CellRows SpreadRows() const;

    double Limit() const;                           // J, the chosen legal limit
    std::string Local(std::string number) const;    // a number text with the locale's separator
    double ReadField(const QLineEdit* field) const; // the field's number, or the command ends
    void SetRange(int field, double share, QLineEdit* from, QLineEdit* to) const;
    void ShowProgress(std::size_t done, std::size_t total);
    // Runs plan's shots in job off the GUI thread with the progress bar; done gets the rows.
    void RunBatch(BackgroundJob& job, const BatchPlan& plan,
                  std::function<void(std::vector<BatchShot>)> done);

    std::unique_ptr<Ui::Tladeni> ui_;
    Tvstup& calculation_;
    FileDialogs& dialogs_;
    std::optional<BaseGun> base_;

    BatchPlan sweepPlan_;
    std::vector<VaryRange> sweepRanges_;
    std::vector<BatchShot> sweepShots_;
    BackgroundJob sweepJob_;

    // What a search gives: the answer and its quantity over the interval.
    struct TargetAnswer {
        InputSearchResult Search;
        ChartCurve Curve;
    };
    std::optional<InputSearchResult> targetResult_;
    int targetField_ = 0;
    BackgroundJob targetJob_;

    std::vector<std::shared_ptr<const KeptShot>> kept_;

    std::vector<BatchShot> spreadShots_;
    std::vector<QDoubleSpinBox*> spreadSd_;
    BackgroundJob spreadJob_;

    struct LoadedString {
        std::string Name; // the file's name
        ChronographString String;
    };
    struct ChronoFit {
        std::vector<int> Fields;
        std::vector<double> Values;
        std::vector<CalibratedString> Strings;
    };
    std::vector<LoadedString> chronoStrings_;
    std::vector<QDoubleSpinBox*> chronoMasses_; // the pellet mass of each string, editable
    std::vector<double> chronoMassesG_;         // their values, g; 0 where unknown
    std::optional<ChronoFit> chronoFit_;
    BackgroundJob chronoJob_;

    TrajectoryTab* trajectory_ = nullptr; // the "Dráha" tab
};

} // namespace ferolka

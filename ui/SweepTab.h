#pragma once
// The tuning window's "Závislost" tab: what a change of one input does to the shot, a curve of the
// chosen result over the input's range with a live slider, or a map of the energy over two inputs.
// It sweeps the session's gun again whenever the gun changes, and draws the session's limit.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "analysis/BatchRunner.h"
#include "analysis/SweepGrid.h"
#include "files/Notebook.h"
#include "frontend/ShownPrecision.h"
#include "frontend/SweepTexts.h"
#include "frontend/TableCells.h"
#include "graph/EnergyMapPicture.h"
#include "ui/BackgroundJob.h"
#include "ui/SettingsBinding.h"
#include "ui/TuningTab.h"

namespace Ui {
class SweepTab;
}

namespace ferolka {

class FileDialogs;
class TuningSession;

class SweepTab : public TuningTab {
    Q_OBJECT

  public:
    // session and dialogs must outlive the tab.
    SweepTab(TuningSession& session, FileDialogs& dialogs, QWidget* parent = nullptr);
    ~SweepTab() override;

    void StopWork() override; // drops the running sweep
    // The tab's part of a notebook (Settings below), and the part applied.
    void SaveTo(Notebook& notebook) const override;
    void LoadFrom(const Notebook& notebook) override;

    // What a notebook keeps of the tab; applying it sweeps again. A range of 0 to 0 applies as
    // the one around the gun's value.
    SweepRequest Settings() const;
    void ApplySettings(const SweepRequest& settings);

  private:
    void ShowSecondOn(bool on);     // the second input's widgets enabled or not
    void GunChanged();              // the ranges kept while they hold the new gun's values, the sweep
    void InputChanged();            // a new input: its range around the current value, then the sweep
    void RunClick();                // the sweep (or the map) of the chosen range(s)
    void ShowSweep();               // the curve of the chosen result, or the map, from the last sweep
    void SliderMoved(int position); // one shot at the slider's value, shown at once
    void PointPicked(int index);    // the readout of a point of the curve
    void MapClicked(QPointF at, QSize drawn); // the readout of the map's cell there, framed
    void ShowMap();                           // the map of the last sweep at the chart's size
    void PlaceSlider();                       // the slider at the gun's value, its shot shown
    void ShowSliderShot(double value);        // the shot at value beside the slider
    CellRows Rows() const;

    std::unique_ptr<Ui::SweepTab> ui_;
    SettingsBinding<SweepRequest> binding_; // the widgets of Settings
    TuningSession& session_;
    FileDialogs& dialogs_;
    BatchPlan plan_;
    std::vector<VaryRange> ranges_;
    std::vector<BatchShot> shots_;
    EnergyMapPicture map_; // the map shown, of a sweep over two inputs
    BackgroundJob job_;
};

} // namespace ferolka

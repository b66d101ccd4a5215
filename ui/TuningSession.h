#pragma once
// What the tuning window's tabs share: the gun they all work on (the one source of it: "Převzít"
// takes it over from the calculation window, a tab's "Použít" changes its inputs), the legal limit
// chosen above the tabs, the progress of the running jobs (the window's one progress bar), the
// shots kept for a comparison and the strings read from chronograph files. Each tab reads them
// here and follows their change signals; the window sets the gun and the limit, the tabs the rest.
// Lives on the GUI thread; a job reports its progress through Progress. Also the little the tabs'
// exports and ranges have in common.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QList>
#include <QObject>

#include "analysis/BatchRunner.h"
#include "engine/WeaponInputs.h"
#include "frontend/SessionBar.h"
#include "frontend/TableCells.h"
#include "frontend/TuningRanges.h"
#include "ui/BackgroundJob.h"
#include "ui/ChronographStringsModel.h"
#include "ui/KeptShot.h"

class QLineEdit;
class QWidget;

namespace ferolka {

class ChartView;
class FileDialogs;

// name and fields converted as "Výpočet" converts them (ConvertGun with the locale's separator),
// held to the saved energy ceiling.
TunedGun ConvertedGun(std::string name, const FieldTexts& fields);

class TuningSession : public QObject {
    Q_OBJECT

  public:
    explicit TuningSession(QObject* parent = nullptr);

    const std::optional<TunedGun>& Gun() const { return gun_; }
    void SetGun(TunedGun gun); // GunChanged
    // "Použít": the gun with fields set to values (in the shortest texts that read back as them),
    // converted as "Převzít" converts; GunChanged, then InputsApplied. Runs inside the caller's
    // RunHandler; a value the calculation refuses ends the command with its message.
    void ApplyInputs(const std::vector<int>& fields, const std::vector<double>& values);

    double Limit() const { return limitJ_; } // J
    void SetLimit(double joules);            // LimitChanged when it differs

    // The shots kept for a comparison, at most four. A shot kept without a label gets the first
    // letter none of the others has.
    const std::vector<std::shared_ptr<const KeptShot>>& KeptShots() const { return kept_; }
    void Keep(std::shared_ptr<const KeptShot> shot);    // KeptShotsChanged
    void Relabel(std::size_t index, std::string label); // KeptShotsChanged when it differs
    void Forget(std::size_t index);
    void ForgetAll();

    // The strings read from chronograph files: StringsChanged when one is added or removed or its
    // pellet mass is typed (the model's own signals say which).
    ChronographStringsModel& Strings() { return strings_; }
    const ChronographStringsModel& Strings() const { return strings_; }

    // The progress of the job running last, for the window's progress bar.
    void ShowProgress(std::size_t done, std::size_t total); // ProgressChanged

    // Runs plan's shots in job off the GUI thread, their progress shown here; done gets the rows
    // on the GUI thread. The session must outlive job's running.
    void RunBatch(BackgroundJob& job, const BatchPlan& plan,
                  std::function<void(std::vector<BatchShot>)> done);

  signals:
    void GunChanged();
    void InputsApplied(const QList<int>& fields); // "Použít" changed these fields of the gun
    void LimitChanged();
    void KeptShotsChanged();
    void StringsChanged();
    void ProgressChanged(int done, int total); // total at least 1

  private:
    std::optional<TunedGun> gun_;
    double limitJ_ = 7.5;
    std::vector<std::shared_ptr<const KeptShot>> kept_;
    ChronographStringsModel strings_;
};

// The field's number with the locale's separator, or the command ends with its message.
double ReadNumberField(const QLineEdit& field);
// The field's number, or fallback when it holds none (a notebook keeps numbers, not texts).
double FieldNumberOr(const QLineEdit& field, double fallback);
// value into the field: the shortest text that reads back as it, with the locale's separator.
void SetFieldNumber(QLineEdit& field, double value);
// The range of field's value in inputs share of it to either side, into from and to.
void SetRangeAround(const WeaponInputs& inputs, int field, double share, QLineEdit& from, QLineEdit& to);
// A new gun keeps the range the fields hold while it still makes sense for it: two numbers apart
// with field's value of inputs between them. Otherwise SetRangeAround.
void KeepRangeAround(const WeaponInputs& inputs, int field, double share, QLineEdit& from, QLineEdit& to);

} // namespace ferolka

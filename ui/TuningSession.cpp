#include "ui/TuningSession.h"

#include <algorithm>
#include <cmath>

#include <QLineEdit>

#include "engine/Calculation.h"
#include "engine/InputFields.h"
#include "files/Notebook.h"
#include "frontend/CommandBoundary.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"
#include "platform/TrimmedText.h"
#include "platform/qt/LocaleSeparator.h"
#include "ui/EnergyCeiling.h"
#include "ui/TableWidgets.h"

namespace ferolka {

TuningSession::TuningSession(QObject* parent) : QObject(parent) {
    connect(&strings_, &QAbstractItemModel::rowsInserted, this, &TuningSession::StringsChanged);
    connect(&strings_, &QAbstractItemModel::rowsRemoved, this, &TuningSession::StringsChanged);
    connect(&strings_, &QAbstractItemModel::modelReset, this, &TuningSession::StringsChanged);
    connect(&strings_, &QAbstractItemModel::dataChanged, this, &TuningSession::StringsChanged);
}

TunedGun ConvertedGun(std::string name, const FieldTexts& fields) {
    return ConvertGun(std::move(name), fields, DecimalSeparator(), SavedEnergyCeiling());
}

void TuningSession::SetGun(TunedGun gun) {
    gun_ = std::move(gun);
    emit GunChanged();
}

void TuningSession::ApplyInputs(const std::vector<int>& fields, const std::vector<double>& values) {
    if (!gun_) return;
    FieldTexts texts = gun_->Fields;
    for (std::size_t k = 0; k < fields.size() && k < values.size(); ++k)
        texts[fields[k]] = ShortestRoundTrip(values[k], DecimalSeparator());
    SetGun(ConvertedGun(gun_->Name, texts));
    emit InputsApplied(QList<int>(fields.begin(), fields.end()));
}

void TuningSession::SetLimit(double joules) {
    if (joules == limitJ_) return;
    limitJ_ = joules;
    emit LimitChanged();
}

void TuningSession::Keep(std::shared_ptr<const KeptShot> shot) {
    if (shot->Label.empty()) {
        std::vector<std::string> taken;
        for (const std::shared_ptr<const KeptShot>& kept : kept_)
            taken.push_back(kept->Label);
        auto labelled = std::make_shared<KeptShot>(*shot);
        labelled->Label = FreeKeptShotLabel(taken);
        shot = std::move(labelled);
    }
    kept_.push_back(std::move(shot));
    emit KeptShotsChanged();
}

void TuningSession::Relabel(std::size_t index, std::string label) {
    if (index >= kept_.size() || kept_[index]->Label == label) return;
    auto relabelled = std::make_shared<KeptShot>(*kept_[index]);
    relabelled->Label = std::move(label);
    kept_[index] = std::move(relabelled);
    emit KeptShotsChanged();
}

void TuningSession::Forget(std::size_t index) {
    if (index >= kept_.size()) return;
    kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(index));
    emit KeptShotsChanged();
}

void TuningSession::ForgetAll() {
    kept_.clear();
    emit KeptShotsChanged();
}

void TuningSession::ShowProgress(std::size_t done, std::size_t total) {
    emit ProgressChanged(static_cast<int>(done), static_cast<int>(std::max<std::size_t>(total, 1)));
}

void TuningSession::RunBatch(BackgroundJob& job, const BatchPlan& plan,
                             std::function<void(std::vector<BatchShot>)> done) {
    job.Start<std::vector<BatchShot>>(
        [this, plan](std::stop_token stop, const BackgroundJob::Post& post) {
            return RunShotBatch(
                plan, DefaultJobCount(),
                [this, &post](std::size_t shots, std::size_t total) {
                    post([this, shots, total] { ShowProgress(shots, total); });
                },
                stop);
        },
        std::move(done));
}

double ReadNumberField(const QLineEdit& field) {
    return RequireNumber(field.text().toStdString(), DecimalSeparator());
}

double FieldNumberOr(const QLineEdit& field, double fallback) {
    const NumberReading reading = ReadNumber(field.text().toStdString(), DecimalSeparator());
    return reading.Ok() ? reading.Value : fallback;
}

void SetFieldNumber(QLineEdit& field, double value) {
    field.setText(Q(ShortestRoundTrip(value, DecimalSeparator())));
}

namespace {

void ShowRange(const RangeTexts& range, QLineEdit& from, QLineEdit& to) {
    from.setText(Q(range.From));
    to.setText(Q(range.To));
}

} // namespace

void SetRangeAround(const WeaponInputs& inputs, int field, double share, QLineEdit& from, QLineEdit& to) {
    ShowRange(RangeAround(inputs, field, share, DecimalSeparator()), from, to);
}

void KeepRangeAround(const WeaponInputs& inputs, int field, double share, QLineEdit& from, QLineEdit& to) {
    const RangeTexts shown{from.text().toStdString(), to.text().toStdString()};
    ShowRange(KeptRange(inputs, field, share, shown, DecimalSeparator()), from, to);
}

} // namespace ferolka

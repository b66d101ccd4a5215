#include "ui/SweepTab.h"

#include <algorithm>
#include <cmath>

#include "engine/InputFields.h"
#include "frontend/CommandBoundary.h"
#include "frontend/InputLabels.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/SweepRows.h"
#include "frontend/Translation.h"
#include "graph/BatchPictures.h"
#include "graph/ChartView.h"
#include "platform/NumberText.h"
#include "platform/TrimmedText.h"
#include "platform/qt/LocaleSeparator.h"
#include "ui/TabExports.h"
#include "ui/TableWidgets.h"
#include "ui/TuningSession.h"
#include "ui/WindowCommand.h"
#include "ui_SweepTab.h"

namespace ferolka {

SweepTab::SweepTab(TuningSession& session, FileDialogs& dialogs, QWidget* parent)
    : TuningTab(parent), ui_(std::make_unique<Ui::SweepTab>()), session_(session), dialogs_(dialogs),
      job_(this) {
    ui_->setupUi(this);
    for (int field = 0; field < InputFieldCount; ++field) {
        ui_->sweepInput->addItem(Q(InputLabel(field)));
        ui_->sweepSecondInput->addItem(Q(InputLabel(field)));
    }
    for (int output = 0; output < SweepOutputCount; ++output)
        ui_->sweepOutput->addItem(Q(SweepOutputTitle(output)));
    // A range of 0 to 0 is none (a notebook that has no sweep): the one around the gun's value.
    const auto range = [this](QComboBox& input, QLineEdit& from, QLineEdit& to, double SweepRequest::*low,
                              double SweepRequest::*high) {
        binding_.Custom(
            {&from, &to}, &QLineEdit::textEdited,
            [this, &input, &from, &to, low, high](const SweepRequest& r) {
                if (r.*low != 0 || r.*high != 0) {
                    SetFieldNumber(from, r.*low);
                    SetFieldNumber(to, r.*high);
                } else if (const std::optional<TunedGun>& gun = session_.Gun()) {
                    SetRangeAround(gun->Inputs, input.currentIndex(), SweepShare, from, to);
                }
            },
            [&from, &to, low, high](SweepRequest& r) {
                r.*low = FieldNumberOr(from, 0);
                r.*high = FieldNumberOr(to, 0);
            });
    };
    binding_.Index(ui_->sweepInput, &SweepRequest::Input);
    range(*ui_->sweepInput, *ui_->sweepFrom, *ui_->sweepTo, &SweepRequest::From, &SweepRequest::To);
    binding_.Whole(ui_->sweepCount, &SweepRequest::Points)
        .Flag(ui_->sweepSecondOn, &SweepRequest::SecondOn)
        .Index(ui_->sweepSecondInput, &SweepRequest::SecondInput);
    range(*ui_->sweepSecondInput, *ui_->sweepSecondFrom, *ui_->sweepSecondTo, &SweepRequest::SecondFrom,
          &SweepRequest::SecondTo);
    binding_.Whole(ui_->sweepSecondCount, &SweepRequest::SecondPoints)
        .Index(ui_->sweepOutput, &SweepRequest::Result);
    binding_.ShowDefaults();
    ShowSecondOn(false);
    ui_->sweepChart->SetHint(
        Translate("Tladeni", "Zvolte parametr a jeho rozsah a stiskněte „Spočítat průběh“."));

    connect(&session_, &TuningSession::GunChanged, this, &SweepTab::GunChanged);
    connect(&session_, &TuningSession::LimitChanged, this, &SweepTab::ShowSweep);
    connect(ui_->sweepInput, &QComboBox::activated, this, &SweepTab::InputChanged);
    connect(ui_->sweepRun, &QPushButton::clicked, this, &SweepTab::RunClick);
    connect(ui_->sweepOutput, &QComboBox::currentIndexChanged, this, [this] { ShowSweep(); });
    connect(ui_->sweepSecondOn, &QCheckBox::toggled, this, [this](bool on) {
        ShowSecondOn(on);
        ui_->sweepOutput->setEnabled(!on);
        RunClick();
    });
    connect(ui_->sweepSecondInput, &QComboBox::activated, this, [this] {
        if (const std::optional<TunedGun>& gun = session_.Gun())
            SetRangeAround(gun->Inputs, ui_->sweepSecondInput->currentIndex(), SweepShare,
                           *ui_->sweepSecondFrom, *ui_->sweepSecondTo);
        RunClick();
    });
    connect(ui_->sweepSlider, &QSlider::valueChanged, this, &SweepTab::SliderMoved);
    connect(ui_->sweepChart, &ChartView::PointPicked, this, &SweepTab::PointPicked);
    connect(ui_->sweepChart, &ChartView::DrawingClicked, this, &SweepTab::MapClicked);
    ConnectExports(
        this, dialogs_, *ui_->sweepChart, {ui_->sweepSavePicture, ui_->sweepCopyTable, ui_->sweepSaveCsv},
        [this] { return Rows(); }, TextToTranslate("Tladeni", "Závislost"));

    binding_.OnEdited(this, [this] { emit SettingsChanged(); });
}

void SweepTab::ShowSecondOn(bool on) {
    for (QWidget* second : std::initializer_list<QWidget*>{ui_->sweepSecondInput, ui_->sweepSecondFrom,
                                                           ui_->sweepSecondTo, ui_->sweepSecondCount})
        second->setEnabled(on);
}

SweepRequest SweepTab::Settings() const {
    return binding_.Settings();
}

void SweepTab::ApplySettings(const SweepRequest& settings) {
    binding_.Show(settings);
    ShowSecondOn(settings.SecondOn);
    ui_->sweepOutput->setEnabled(!settings.SecondOn);
    RunClick();
}

SweepTab::~SweepTab() {
    job_.StopAll(); // the job posts to this tab: stopped while it is whole
}

void SweepTab::StopWork() {
    job_.Stop();
}

void SweepTab::GunChanged() {
    const WeaponInputs& inputs = session_.Gun()->Inputs;
    KeepRangeAround(inputs, ui_->sweepInput->currentIndex(), SweepShare, *ui_->sweepFrom, *ui_->sweepTo);
    KeepRangeAround(inputs, ui_->sweepSecondInput->currentIndex(), SweepShare, *ui_->sweepSecondFrom,
                    *ui_->sweepSecondTo);
    RunClick();
}

void SweepTab::InputChanged() {
    const std::optional<TunedGun>& gun = session_.Gun();
    if (!gun) return;
    SetRangeAround(gun->Inputs, ui_->sweepInput->currentIndex(), SweepShare, *ui_->sweepFrom, *ui_->sweepTo);
    RunClick();
}

void SweepTab::RunClick() {
    RunInWindow(*this, [this] {
        const std::optional<TunedGun>& gun = session_.Gun();
        if (!gun) return;
        std::vector<VaryRange> ranges = {{ui_->sweepInput->currentIndex(), ReadNumberField(*ui_->sweepFrom),
                                          ReadNumberField(*ui_->sweepTo), ui_->sweepCount->value()}};
        if (ui_->sweepSecondOn->isChecked())
            ranges.push_back({ui_->sweepSecondInput->currentIndex(), ReadNumberField(*ui_->sweepSecondFrom),
                              ReadNumberField(*ui_->sweepSecondTo), ui_->sweepSecondCount->value()});
        BatchPlan plan = SweepPlan(gun->Inputs, ranges);
        ui_->sweepReadout->clear();
        session_.RunBatch(job_, plan, [this, plan, ranges](std::vector<BatchShot> shots) {
            plan_ = plan;
            ranges_ = ranges;
            shots_ = std::move(shots);
            map_.Picked.reset();
            ShowSweep();
            PlaceSlider();
        });
    });
}

void SweepTab::ShowSweep() {
    ChartView& chart = *ui_->sweepChart;
    if (ranges_.empty() || shots_.size() != plan_.ShotCount()) {
        chart.Clear();
        return;
    }
    const char separator = DecimalSeparator();
    const std::optional<TunedGun>& gun = session_.Gun();
    const int field = ranges_[0].Field;
    if (ranges_.size() == 2) {
        const std::optional<std::size_t> picked = map_.Picked; // kept when the limit changes
        map_ = SweepEnergyMap(ranges_, shots_, gun ? gun->Name : "", plan_.Base.EnergyLimitJ,
                              session_.Limit(), separator);
        map_.Picked = picked;
        ShowMap();
        chart.setAccessibleDescription(Q(
            Translate("Tladeni", "Mapa energie střely v závislosti na dvou parametrech; čára ukazuje limit, "
                                 "klepnutí na buňku vypíše její hodnoty.")));
        return;
    }
    const int output = ui_->sweepOutput->currentIndex();
    ChartCurve curve;
    curve.Xs.assign(plan_.Values.begin(), plan_.Values.end());
    for (const BatchShot& shot : shots_)
        curve.Ys.push_back(SweepOutputOf(shot, output));
    chart.SetTitles(std::string(InputLabel(field)), ui_->sweepOutput->currentText().toStdString(), separator);
    chart.ShowCurve(std::move(curve));
    chart.SetMarker(gun ? std::optional(gun->Inputs.*InputFieldMembers[field]) : std::nullopt);
    const double limit = session_.Limit();
    if (output == Energy)
        chart.SetLimit(limit, LimitLineText(limit, separator));
    else
        chart.SetLimit(std::nullopt, "");
    chart.setAccessibleDescription(
        Q(FillIn(Translate("Tladeni", "%1 v závislosti na parametru %2; mezera znamená "
                                      "výstřel bez výsledku, svislá čárkovaná čára současnou "
                                      "hodnotu."),
                 {ui_->sweepOutput->currentText().toStdString(), InputLabel(field)})));
}

void SweepTab::PointPicked(int index) {
    if (index < 0 || static_cast<size_t>(index) >= shots_.size() || ranges_.size() != 1) return;
    ui_->sweepReadout->setText(Q(SweepPointText(ranges_[0].Field, plan_.Values[index], shots_[index],
                                                ui_->sweepOutput->currentIndex(), DecimalSeparator())));
}

void SweepTab::ShowMap() {
    const char separator = DecimalSeparator();
    // Drawn at the panel's size, its texts at the size they are read at.
    ui_->sweepChart->ShowDrawing(
        [picture = map_, separator](QPainter& painter, QSize size) {
            DrawEnergyMap(painter, size, picture, separator);
        },
        QSize(420, 340));
}

void SweepTab::MapClicked(QPointF at, QSize drawn) {
    if (ranges_.size() != 2 || shots_.size() != map_.Cells.size()) return;
    const std::optional<std::size_t> cell = EnergyMapCellAt(drawn, map_, at);
    if (!cell) return;
    map_.Picked = cell;
    ShowMap();
    ui_->sweepReadout->setText(
        Q(MapCellText(plan_.Fields, {plan_.Values[*cell * 2], plan_.Values[*cell * 2 + 1]}, shots_[*cell],
                      DecimalSeparator())));
}

void SweepTab::PlaceSlider() {
    const std::optional<TunedGun>& gun = session_.Gun();
    if (!gun || ranges_.empty()) return;
    const VaryRange& range = ranges_[0];
    const double value = gun->Inputs.*InputFieldMembers[range.Field];
    const QSignalBlocker block(ui_->sweepSlider);
    ui_->sweepSlider->setValue(SliderPosition(range, value, ui_->sweepSlider->maximum()));
    ShowSliderShot(value);
}

void SweepTab::SliderMoved(int position) {
    if (ranges_.empty()) return;
    const VaryRange& range = ranges_[0];
    const double value = SliderValue(range, position, ui_->sweepSlider->maximum());
    ShowSliderShot(value);
    if (ranges_.size() == 1) ui_->sweepChart->SetMarker(value);
}

void SweepTab::ShowSliderShot(double value) {
    const std::optional<TunedGun>& gun = session_.Gun();
    if (!gun || ranges_.empty()) return;
    const VaryRange& range = ranges_[0];
    WeaponInputs inputs = gun->Inputs;
    inputs.*InputFieldMembers[range.Field] = value;
    // One shot takes well under a millisecond: it runs here, as the slider moves.
    ui_->sweepShot->setText(
        Q(SliderShotText(range.Field, value, ShotRunner().Run(inputs), DecimalSeparator())));
}

CellRows SweepTab::Rows() const {
    std::vector<std::string> labels;
    for (int field : plan_.Fields)
        labels.emplace_back(InputLabel(field));
    return SweepRows(plan_, shots_, labels, "");
}

void SweepTab::SaveTo(Notebook& notebook) const {
    notebook.Sweep = Settings();
}

void SweepTab::LoadFrom(const Notebook& notebook) {
    ApplySettings(notebook.Sweep);
}

} // namespace ferolka

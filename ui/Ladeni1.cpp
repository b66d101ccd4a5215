#include "ui/Ladeni1.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QShowEvent>

#include "analysis/Solvers.h"
#include "analysis/Spread.h"
#include "analysis/Statistics.h"
#include "analysis/SweepGrid.h"
#include "engine/Calculation.h"
#include "engine/InputFields.h"
#include "engine/ShotLimits.h"
#include "files/AtomicFile.h"
#include "files/FilePath.h"
#include "frontend/ChronographTexts.h"
#include "frontend/CommandBoundary.h"
#include "frontend/CompareRows.h"
#include "frontend/InputLabels.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/SweepRows.h"
#include "frontend/TextCells.h"
#include "graph/BatchPictures.h"
#include "graph/ChartView.h"
#include "graph/PlotImage.h"
#include "platform/NumberText.h"
#include "platform/qt/FileDialogs.h"
#include "ui/LocaleSeparator.h"
#include "ui/TabExports.h"
#include "ui/TableWidgets.h"
#include "ui/TrajectoryTab.h"
#include "ui/Vstup1.h"
#include "ui_Ladeni1.h"

namespace ferolka {

namespace {

// The legal limits a tuner keeps a gun under.
struct LegalLimit {
    double Joules;
    const char* Where; // Czech
};
constexpr LegalLimit LegalLimits[] = {
    {7.5, TextToTranslate("Tladeni", "Německo, značka F")},
    {8.13, TextToTranslate("Tladeni", "Spojené království, pistole (6 ft·lbf)")},
    {16, TextToTranslate("Tladeni", "Česko, bez zbrojního průkazu")},
};

// The share of the current value a sweep and a search range reach to either side; the search's is
// wider, yet keeps the maximum spring force above the minimum on a typical spring.
constexpr double SweepShare = 0.2;
constexpr double TargetShare = 0.3;
// The points of the chart of a search's result over its interval.
constexpr int TargetCurvePoints = 41;

enum SweepOutput { Velocity, Energy, MaxPressure, MaxPistonVelocity, MaxTemperature, Efficiency };

std::optional<double> OutputOf(const BatchShot& shot, int output) {
    if (!shot.Completed()) return std::nullopt;
    switch (output) {
    case Velocity:
        return shot.MuzzleVelocity;
    case Energy:
        return shot.Summary.MuzzleEnergy;
    case MaxPressure:
        return shot.Summary.MaxPressure;
    case MaxPistonVelocity:
        return shot.Summary.MaxPistonVelocity;
    case MaxTemperature:
        return shot.Summary.MaxTemperature;
    default:
        return shot.Details.EfficiencyPct;
    }
}

} // namespace

Tladeni::Tladeni(Tvstup& calculation, FileDialogs& dialogs, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Tladeni>()), calculation_(calculation), dialogs_(dialogs),
      sweepJob_(this), targetJob_(this), spreadJob_(this), chronoJob_(this) {
    ui_->setupUi(this);
    setWindowFlag(Qt::Window);
    // The "Dráha" tab, before anything that hands it the gun, the strings or the limit.
    trajectory_ = new TrajectoryTab(dialogs_, ui_->tabs);
    ui_->tabs->addTab(trajectory_, Q(Translate("Tladeni", "&Dráha")));
    connect(ui_->limit, &QComboBox::currentIndexChanged, this, [this] { trajectory_->SetLimit(Limit()); });

    for (int field = 0; field < InputFieldCount; ++field) {
        ui_->sweepInput->addItem(Q(InputLabel(field)));
        ui_->sweepSecondInput->addItem(Q(InputLabel(field)));
        ui_->targetInput->addItem(Q(InputLabel(field)));
    }
    ui_->sweepInput->setCurrentIndex(FindInputField("BarrelLengthMm"));
    ui_->sweepSecondInput->setCurrentIndex(FindInputField("MaxSpringForceN"));
    ui_->targetInput->setCurrentIndex(FindInputField("MaxSpringForceN"));
    ui_->sweepOutput->setCurrentIndex(Energy);
    for (const LegalLimit& limit : LegalLimits)
        ui_->limit->addItem(Q(FloatToStr(limit.Joules, DecimalSeparator()) + " J – " +
                              std::string(Translate("Tladeni", limit.Where))));
    ui_->targetEnergy->setText(Q(Local("7.5")));
    ui_->targetVelocity->setText(Q(Local("175")));
    ui_->sweepSecondOn->setChecked(false);
    for (QWidget* second : std::initializer_list<QWidget*>{ui_->sweepSecondInput, ui_->sweepSecondFrom,
                                                           ui_->sweepSecondTo, ui_->sweepSecondCount})
        second->setEnabled(false);

    // One row per input with its standard deviation in per cent, none to begin with.
    ui_->spreadSd->setColumnCount(2);
    ui_->spreadSd->setHorizontalHeaderLabels(
        {Q(Translate("Tladeni", "Parametr")), Q(Translate("Tladeni", "Sm. odchylka"))});
    ui_->spreadSd->setRowCount(InputFieldCount);
    ui_->spreadSd->verticalHeader()->hide();
    for (int i = 0; i < InputFieldCount; ++i) {
        auto* name = new QTableWidgetItem(Q(InputLabel(i)));
        name->setFlags(Qt::ItemIsEnabled);
        ui_->spreadSd->setItem(i, 0, name);
        auto* sd = new QDoubleSpinBox(ui_->spreadSd);
        sd->setRange(0, 100);
        sd->setDecimals(2);
        sd->setSuffix(QStringLiteral(" %"));
        sd->setAccessibleName(Q(FillIn(Translate("Tladeni", "Směrodatná odchylka: %1"), {InputLabel(i)})));
        ui_->spreadSd->setCellWidget(i, 1, sd);
        spreadSd_.push_back(sd);
    }
    spreadSd_[FindInputField("PelletMassG")]->setValue(2);
    spreadSd_[FindInputField("FrictionCoefficient")]->setValue(10);
    ui_->spreadSd->resizeColumnsToContents();

    const char separator = DecimalSeparator();
    for (ChartView* chart : findChildren<ChartView*>())
        chart->SetDecimalSeparator(separator); // an empty chart's axes too
    ui_->sweepChart->SetTitles("", "", separator);
    ui_->spreadChart->SetTitles(std::string(Translate("Tladeni", "Rychlost střely [m/s]")),
                                std::string(Translate("Tladeni", "Výstřelů")), separator);

    connect(ui_->takeFields, &QPushButton::clicked, this, &Tladeni::TakeFieldsClick);
    connect(ui_->limit, &QComboBox::currentIndexChanged, this, [this] {
        ShowSweep();
        ShowOverLimit();
    });
    connect(ui_->sweepInput, &QComboBox::activated, this, &Tladeni::SweepInputChanged);
    connect(ui_->sweepRun, &QPushButton::clicked, this, &Tladeni::SweepRunClick);
    connect(ui_->sweepOutput, &QComboBox::currentIndexChanged, this, [this] { ShowSweep(); });
    connect(ui_->sweepSecondOn, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget* second : std::initializer_list<QWidget*>{ui_->sweepSecondInput, ui_->sweepSecondFrom,
                                                               ui_->sweepSecondTo, ui_->sweepSecondCount})
            second->setEnabled(on);
        ui_->sweepOutput->setEnabled(!on);
        SweepRunClick();
    });
    connect(ui_->sweepSecondInput, &QComboBox::activated, this, [this] {
        if (base_)
            SetRange(ui_->sweepSecondInput->currentIndex(), SweepShare, ui_->sweepSecondFrom,
                     ui_->sweepSecondTo);
        SweepRunClick();
    });
    connect(ui_->sweepSlider, &QSlider::valueChanged, this, &Tladeni::SweepSliderMoved);
    connect(ui_->sweepChart, &ChartView::PointPicked, this, &Tladeni::SweepPointPicked);
    connect(ui_->sweepSavePicture, &QPushButton::clicked, this,
            [this] { SavePicture(*ui_->sweepChart, TextToTranslate("Tladeni", "Závislost")); });
    connect(ui_->sweepCopyTable, &QPushButton::clicked, this, [this] { CopyTable(SweepRows()); });
    connect(ui_->sweepSaveCsv, &QPushButton::clicked, this,
            [this] { SaveCsv(SweepRows(), TextToTranslate("Tladeni", "Závislost")); });

    connect(ui_->targetInput, &QComboBox::activated, this, &Tladeni::TargetInputChanged);
    connect(ui_->targetSolve, &QPushButton::clicked, this, &Tladeni::TargetSolveClick);
    connect(ui_->targetApply, &QPushButton::clicked, this, &Tladeni::TargetApplyClick);
    ui_->targetApply->setEnabled(false);

    connect(ui_->compareAdd, &QPushButton::clicked, this, &Tladeni::CompareAddClick);
    connect(ui_->compareRemove, &QPushButton::clicked, this, &Tladeni::CompareRemoveClick);
    connect(ui_->compareClear, &QPushButton::clicked, this, &Tladeni::CompareClearClick);
    connect(ui_->compareX, &QComboBox::currentIndexChanged, this, [this] { ShowComparison(); });
    connect(ui_->compareY, &QComboBox::currentIndexChanged, this, [this] { ShowComparison(); });
    connect(ui_->compareSavePicture, &QPushButton::clicked, this,
            [this] { SavePicture(*ui_->compareChart, TextToTranslate("Tladeni", "Porovnání")); });
    connect(ui_->compareCopyTable, &QPushButton::clicked, this, [this] { CopyTable(CompareRows()); });
    connect(ui_->compareSaveCsv, &QPushButton::clicked, this,
            [this] { SaveCsv(CompareRows(), TextToTranslate("Tladeni", "Porovnání")); });

    connect(ui_->spreadRun, &QPushButton::clicked, this, &Tladeni::SpreadRunClick);
    connect(ui_->spreadSavePicture, &QPushButton::clicked, this,
            [this] { SavePicture(*ui_->spreadChart, TextToTranslate("Tladeni", "Rozptyl")); });
    connect(ui_->spreadCopyTable, &QPushButton::clicked, this, [this] { CopyTable(SpreadRows()); });
    connect(ui_->spreadSaveCsv, &QPushButton::clicked, this,
            [this] { SaveCsv(SpreadRows(), TextToTranslate("Tladeni", "Rozptyl")); });

    for (QTableWidget* table : {ui_->spreadSd, ui_->spreadFigures, ui_->compareTable})
        table->verticalHeader()->hide();
    // The tables of the side panels ask for the width of their columns, so that the window gives
    // them that room when it has it; a narrower window scrolls. (The strings' table stretches its
    // mass column instead; the comparison's has the window's width.)
    for (QTableWidget* table : {ui_->spreadSd, ui_->spreadFigures, ui_->chronoFigures, ui_->chronoResult})
        table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The figures' table as tall as its header and two rows, whatever the table above asks for.
    ui_->spreadFigures->setMinimumHeight(ui_->spreadFigures->horizontalHeader()->sizeHint().height() +
                                         2 * ui_->spreadFigures->verticalHeader()->defaultSectionSize() +
                                         2 * ui_->spreadFigures->frameWidth() +
                                         ui_->spreadFigures->horizontalScrollBar()->sizeHint().height());
    ShowComparison();
    SetUpChronographTab();
}

Tladeni::~Tladeni() {
    // The jobs post to this window: stop them while it is whole.
    sweepJob_.StopAll();
    targetJob_.StopAll();
    spreadJob_.StopAll();
    chronoJob_.StopAll();
}

void Tladeni::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!base_ && !event->spontaneous()) TakeFieldsClick();
}

void Tladeni::hideEvent(QHideEvent* event) {
    // Nobody looks at a hidden window's results.
    sweepJob_.Stop();
    targetJob_.Stop();
    spreadJob_.Stop();
    chronoJob_.Stop();
    ui_->progress->setValue(0);
    QWidget::hideEvent(event);
}

std::string Tladeni::Local(std::string number) const {
    std::replace(number.begin(), number.end(), '.', DecimalSeparator());
    return number;
}

double Tladeni::ReadField(const QLineEdit* field) const {
    return RequireNumber(field->text().toStdString(), DecimalSeparator());
}

double Tladeni::Limit() const {
    const int index = std::clamp(ui_->limit->currentIndex(), 0, static_cast<int>(std::size(LegalLimits)) - 1);
    return LegalLimits[index].Joules;
}

void Tladeni::SetRange(int field, double share, QLineEdit* from, QLineEdit* to) const {
    const double value = base_->Inputs.*InputFieldMembers[field];
    from->setText(Q(FloatToStr(value - std::abs(value) * share, DecimalSeparator())));
    to->setText(Q(FloatToStr(value + std::abs(value) * share, DecimalSeparator())));
}

void Tladeni::ShowProgress(std::size_t done, std::size_t total) {
    ui_->progress->setMaximum(static_cast<int>(std::max<std::size_t>(total, 1)));
    ui_->progress->setValue(static_cast<int>(done));
}

void Tladeni::RunBatch(BackgroundJob& job, const BatchPlan& plan,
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

void Tladeni::TakeFieldsClick() {
    RunHandler([this] {
        const FieldTexts fields = calculation_.ReadFields();
        // The same conversion, in the same order and with the same messages, as "Výpočet".
        auto scratch = std::make_unique<ModelParameters>();
        Require(ConvertFieldTexts(fields, DecimalSeparator(), *scratch));
        BaseGun base;
        base.Name = calculation_.WeaponName();
        for (int i = 0; i < InputFieldCount; ++i)
            base.Inputs.*InputFieldMembers[i] = ReadNumber(fields[i], DecimalSeparator()).Value;
        base.Inputs.WeaponName = base.Name;
        base_ = base;
        trajectory_->SetGun(base.Name, base.Inputs);

        const std::string name = Trimmed(base.Name);
        ui_->baseGun->setText(Q(FillIn(Translate("Tladeni", "Zbraň: %1 – ráže %2 mm, střela %3 g"),
                                       {name.empty() ? Translate("Tladeni", "(bez názvu)") : name,
                                        FloatToStr(base.Inputs.CalibreMm, DecimalSeparator()),
                                        FloatToStr(base.Inputs.PelletMassG, DecimalSeparator())})));
        SetRange(ui_->sweepInput->currentIndex(), SweepShare, ui_->sweepFrom, ui_->sweepTo);
        SetRange(ui_->sweepSecondInput->currentIndex(), SweepShare, ui_->sweepSecondFrom, ui_->sweepSecondTo);
        SetRange(ui_->targetInput->currentIndex(), TargetShare, ui_->targetFrom, ui_->targetTo);
    });
    if (base_) SweepRunClick();
}

void Tladeni::SweepInputChanged() {
    if (!base_) return;
    SetRange(ui_->sweepInput->currentIndex(), SweepShare, ui_->sweepFrom, ui_->sweepTo);
    SweepRunClick();
}

void Tladeni::SweepRunClick() {
    RunHandler([this] {
        if (!base_) return;
        std::vector<VaryRange> ranges = {{ui_->sweepInput->currentIndex(), ReadField(ui_->sweepFrom),
                                          ReadField(ui_->sweepTo), ui_->sweepCount->value()}};
        if (ui_->sweepSecondOn->isChecked())
            ranges.push_back({ui_->sweepSecondInput->currentIndex(), ReadField(ui_->sweepSecondFrom),
                              ReadField(ui_->sweepSecondTo), ui_->sweepSecondCount->value()});
        BatchPlan plan = SweepPlan(base_->Inputs, ranges);
        ui_->sweepReadout->clear();
        RunBatch(sweepJob_, plan, [this, plan, ranges](std::vector<BatchShot> shots) {
            sweepPlan_ = plan;
            sweepRanges_ = ranges;
            sweepShots_ = std::move(shots);
            ShowSweep();
        });
    });
}

void Tladeni::ShowSweep() {
    ChartView& chart = *ui_->sweepChart;
    if (sweepRanges_.empty() || sweepShots_.size() != sweepPlan_.ShotCount()) {
        chart.Clear();
        return;
    }
    const char separator = DecimalSeparator();
    const int field = sweepRanges_[0].Field;
    if (sweepRanges_.size() == 2) {
        EnergyMapPicture picture;
        picture.Title =
            FillIn(Translate("Tladeni", "Energie střely [J] – %1"), {Trimmed(base_ ? base_->Name : "")});
        picture.XTitle = InputLabel(field);
        picture.YTitle = InputLabel(sweepRanges_[1].Field);
        picture.ScaleTitle = "E [J]";
        picture.Across = GridValues(sweepRanges_[0]);
        picture.Upwards = GridValues(sweepRanges_[1]);
        for (const BatchShot& shot : sweepShots_)
            picture.Cells.push_back(
                shot.Completed() ? EnergyCell{EnergyCell::Value, shot.Summary.MuzzleEnergy}
                : shot.Outcome.Ending == ShotEnding::EnergyLimit ? EnergyCell{EnergyCell::OverLimit}
                                                                 : EnergyCell{EnergyCell::Other});
        picture.OverLimitMark = "> 16";
        picture.OtherMark = "×";
        picture.OverLimitLegend = Translate("Tladeni", "nad 16 J: výstřel ukončen limitem energie");
        picture.OtherLegend = Translate("Tladeni", "výstřel ukončen jiným hlášením");
        chart.ShowPicture(EnergyMapImage(picture, separator));
        chart.setAccessibleDescription(
            Q(Translate("Tladeni", "Mapa energie střely v závislosti na dvou parametrech.")));
        return;
    }
    const int output = ui_->sweepOutput->currentIndex();
    ChartCurve curve;
    curve.Xs.assign(sweepPlan_.Values.begin(), sweepPlan_.Values.end());
    for (const BatchShot& shot : sweepShots_)
        curve.Ys.push_back(OutputOf(shot, output));
    chart.SetTitles(std::string(InputLabel(field)), ui_->sweepOutput->currentText().toStdString(), separator);
    chart.ShowCurve(std::move(curve));
    chart.SetMarker(base_ ? std::optional(base_->Inputs.*InputFieldMembers[field]) : std::nullopt);
    if (output == Energy)
        chart.SetLimit(Limit(), FillIn(Translate("Tladeni", "limit %1 J"), {FloatToStr(Limit(), separator)}));
    else
        chart.SetLimit(std::nullopt, "");
    chart.setAccessibleDescription(
        Q(FillIn(Translate("Tladeni", "%1 v závislosti na parametru %2; mezera znamená "
                                      "výstřel bez výsledku, svislá čárkovaná čára současnou "
                                      "hodnotu."),
                 {ui_->sweepOutput->currentText().toStdString(), InputLabel(field)})));
}

void Tladeni::SweepPointPicked(int index) {
    if (index < 0 || static_cast<size_t>(index) >= sweepShots_.size() || sweepRanges_.size() != 1) return;
    const BatchShot& shot = sweepShots_[index];
    const int output = ui_->sweepOutput->currentIndex();
    std::string text = std::string(InputLabel(sweepRanges_[0].Field)) + " = " +
                       FloatToStr(sweepPlan_.Values[index], DecimalSeparator()) + ": ";
    if (const std::optional<double> value = OutputOf(shot, output))
        text += LocalNumber(*value, 2) + " (" + ui_->sweepOutput->currentText().toStdString() + ")";
    else
        text += FillIn(Translate("Tladeni", "bez výsledku – %1"), {OutcomeText(shot.Outcome)});
    ui_->sweepReadout->setText(Q(text));
}

void Tladeni::SweepSliderMoved(int position) {
    if (!base_ || sweepRanges_.empty()) return;
    const VaryRange& range = sweepRanges_[0];
    const double value = range.From + (range.To - range.From) * position / ui_->sweepSlider->maximum();
    WeaponInputs inputs = base_->Inputs;
    inputs.*InputFieldMembers[range.Field] = value;
    // One shot takes well under a millisecond: it runs here, as the slider moves.
    const BatchShot shot = ShotRunner().Run(inputs);
    std::string text = std::string(InputLabel(range.Field)) + " = " + LocalNumber(value, 4) + "\n";
    if (shot.Completed()) {
        text +=
            FillIn(Translate("Tladeni", "Rychlost střely: %1 m/s\nEnergie střely: %2 J\nMaximální tlak: %3 "
                                        "MPa\nMax. teplota: %4 K\nÚčinnost: %5 %"),
                   {LocalNumber(shot.MuzzleVelocity, 2), LocalNumber(shot.Summary.MuzzleEnergy, 2),
                    LocalNumber(shot.Summary.MaxPressure, 2), LocalNumber(shot.Summary.MaxTemperature, 2),
                    LocalNumber(shot.Details.EfficiencyPct, 1)});
    } else {
        text += FillIn(Translate("Tladeni", "Bez výsledku: %1"), {OutcomeText(shot.Outcome)});
    }
    ui_->sweepShot->setText(Q(text));
    if (sweepRanges_.size() == 1) ui_->sweepChart->SetMarker(value);
}

void Tladeni::TargetInputChanged() {
    if (base_) SetRange(ui_->targetInput->currentIndex(), TargetShare, ui_->targetFrom, ui_->targetTo);
}

void Tladeni::TargetSolveClick() {
    RunHandler([this] {
        if (!base_) return;
        const int field = ui_->targetInput->currentIndex();
        const double from = ReadField(ui_->targetFrom), to = ReadField(ui_->targetTo);
        ShotQuantity quantity = ShotQuantity::Energy;
        std::optional<double> target;
        std::string goal;
        if (ui_->targetEnergyOn->isChecked()) {
            target = ReadField(ui_->targetEnergy);
            goal = FillIn(Translate("Tladeni", "energie %1 J"), {Local(FloatToStr(*target, '.'))});
        } else if (ui_->targetVelocityOn->isChecked()) {
            quantity = ShotQuantity::Velocity;
            target = ReadField(ui_->targetVelocity);
            goal = FillIn(Translate("Tladeni", "rychlost %1 m/s"), {Local(FloatToStr(*target, '.'))});
        } else if (ui_->targetLimitOn->isChecked()) {
            target = Limit() * (1 - ui_->targetMargin->value() / 100);
            goal = FillIn(Translate("Tladeni", "energie %1 J (limit %2 J bez %3 %)"),
                          {LocalNumber(*target, 3), FloatToStr(Limit(), DecimalSeparator()),
                           Local(FloatToStr(ui_->targetMargin->value(), '.'))});
        } else {
            quantity = static_cast<ShotQuantity>(ui_->targetMaximum->currentIndex());
            goal = FillIn(Translate("Tladeni", "nejvyšší %1"),
                          {ui_->targetMaximum->currentText().toStdString()});
        }
        const WeaponInputs base = base_->Inputs;
        ui_->targetApply->setEnabled(false);
        ui_->targetResult->setText(Q(Translate("Tladeni", "Hledám…")));
        targetJob_.Start<TargetAnswer>(
            [base, field, from, to, quantity, target](std::stop_token stop, const BackgroundJob::Post&) {
                TargetAnswer answer;
                answer.Search = SearchInput(base, field, from, to, quantity, target, DefaultJobCount(), stop);
                // The result over the interval, for the chart beside the answer.
                const BatchPlan plan = SweepPlan(base, {{field, from, to, TargetCurvePoints}});
                const std::vector<BatchShot> shots = RunShotBatch(plan, DefaultJobCount(), {}, stop);
                answer.Curve.Xs = plan.Values;
                for (const BatchShot& shot : shots)
                    answer.Curve.Ys.push_back(shot.Completed() ? std::optional(QuantityOf(shot, quantity))
                                                               : std::nullopt);
                return answer;
            },
            [this, field, goal, from, to, quantity, target](TargetAnswer answer) {
                const InputSearchResult& result = answer.Search;
                targetField_ = field;
                const std::string name(InputLabel(field));
                std::string text = FillIn(Translate("Tladeni", "Cíl: %1\n"), {goal});
                if (result.Result == InputSearchResult::Outcome::NoSignChange) {
                    text += FillIn(
                        Translate("Tladeni", "V intervalu %1 až %2 cíl nenalezen: výsledek je tam %3 až %4."),
                        {FloatToStr(from, DecimalSeparator()), FloatToStr(to, DecimalSeparator()),
                         LocalNumber(result.LowValue, 2), LocalNumber(result.HighValue, 2)});
                    targetResult_.reset();
                } else if (result.Result == InputSearchResult::Outcome::ShotFailed) {
                    text += FillIn(
                        Translate("Tladeni", "Výstřel při %1 = %2 skončil hlášením: %3"),
                        {name, FloatToStr(result.Input, DecimalSeparator()), OutcomeText(result.Failure)});
                    targetResult_.reset();
                } else {
                    WeaponInputs inputs = base_->Inputs;
                    inputs.*InputFieldMembers[field] = result.Input;
                    const BatchShot shot = ShotRunner().Run(inputs);
                    // Shown to the precision of its unit; "Použít" writes the exact value.
                    const NameAndUnit input = InputNameAndUnit(field);
                    text += input.Name + " = " + LocalNumber(result.Input, InputDecimals[field], input.Unit) +
                            "\n";
                    if (shot.Completed())
                        text += FillIn(
                            Translate("Tladeni", "Rychlost střely: %1 m/s, energie %2 J, maximální tlak %3 "
                                                 "MPa, účinnost %4 %"),
                            {LocalNumber(shot.MuzzleVelocity, 2), LocalNumber(shot.Summary.MuzzleEnergy, 2),
                             LocalNumber(shot.Summary.MaxPressure, 2),
                             LocalNumber(shot.Details.EfficiencyPct, 1)});
                    if (result.AcrossJumpInput)
                        text += Translate("Tladeni",
                                          "\nCíl leží ve skoku výsledku (výpočet s pevným krokem); menší "
                                          "krok výpočtu skok zmenší.");
                    if (result.NearAnEnd)
                        text += Translate("Tladeni", "\nNejvyšší hodnota leží u kraje intervalu.");
                    targetResult_ = result;
                }
                ui_->targetResult->setText(Q(text));
                ui_->targetApply->setEnabled(targetResult_.has_value());
                ShowTargetChart(field, quantity, target, std::move(answer.Curve));
            });
    });
}

void Tladeni::ShowTargetChart(int field, ShotQuantity quantity, std::optional<double> target,
                              ChartCurve curve) {
    ChartView& chart = *ui_->targetChart;
    const int output = quantity == ShotQuantity::Velocity ? Velocity
                       : quantity == ShotQuantity::Energy ? Energy
                                                          : Efficiency;
    chart.SetTitles(std::string(InputLabel(field)), ui_->sweepOutput->itemText(output).toStdString(),
                    DecimalSeparator());
    chart.ShowCurve(std::move(curve));
    chart.SetMarker(targetResult_ ? std::optional(targetResult_->Input) : std::nullopt);
    if (target)
        chart.SetLimit(*target, FillIn(Translate("Tladeni", "cíl %1"), {LocalNumber(*target, 2)}));
    else
        chart.SetLimit(std::nullopt, "");
}

void Tladeni::TargetApplyClick() {
    RunHandler([this] {
        if (!targetResult_) return;
        // The shortest text that reads back as the same number: "Výpočet" then gives this shot.
        calculation_.SetFieldText(targetField_, Q(Local(ShortestRoundTrip(targetResult_->Input))));
    });
}

void Tladeni::CompareAddClick() {
    RunHandler([this] {
        std::shared_ptr<const KeptShot> shot = calculation_.LastCompletedShot();
        if (!shot)
            ShowErrorAndAbort(
                Translate("Tladeni", "Zatím není spočítaný žádný výstřel: nejdřív stiskněte „Výpočet“."));
        if (kept_.size() >= 4)
            ShowErrorAndAbort(Translate("Tladeni", "Porovnat lze nejvýše čtyři výstřely."));
        kept_.push_back(std::move(shot));
        ShowComparison();
    });
}

void Tladeni::CompareRemoveClick() {
    const int row = ui_->compareShots->currentRow();
    if (row < 0 || row >= static_cast<int>(kept_.size())) return;
    kept_.erase(kept_.begin() + row);
    ShowComparison();
}

void Tladeni::CompareClearClick() {
    kept_.clear();
    ShowComparison();
}

void Tladeni::ShowComparison() {
    ui_->compareShots->clear();
    for (size_t i = 0; i < kept_.size(); ++i) {
        const std::string name = Trimmed(kept_[i]->Name);
        ui_->compareShots->addItem(
            Q(std::string(1, static_cast<char>('A' + i)) + ": " +
              (name.empty() ? std::string(Translate("Tladeni", "(bez názvu)")) : name)));
    }
    ComparisonPicture picture;
    picture.XIndex = ui_->compareX->currentIndex();
    picture.YIndex = ui_->compareY->currentIndex();
    picture.Title =
        FillIn(Translate("Tladeni", "Porovnání výstřelů: %1"), {ui_->compareY->currentText().toStdString()});
    picture.XTitle = ui_->compareX->currentText().toStdString();
    picture.YTitle = ui_->compareY->currentText().toStdString();
    for (int i = 0; i < ui_->compareShots->count(); ++i)
        picture.Shots.push_back({ui_->compareShots->item(i)->text().toStdString(), kept_[i]->History.get()});
    WithOffscreenGui([&] { ui_->compareChart->ShowPicture(ComparisonImage(picture, DecimalSeparator())); });
    FillTable(*ui_->compareTable, CompareRows());
}

CellRows Tladeni::CompareRows() const {
    CellRows rows;
    std::vector<Cell> header = {TextCell("")};
    for (size_t i = 0; i < kept_.size(); ++i) {
        const std::string letter(1, static_cast<char>('A' + i));
        header.push_back(TextCell(letter));
        if (i > 0) header.push_back(TextCell(letter + "−A"));
    }
    rows.push_back(header);
    std::vector<ShotSideBySide> shots;
    for (const std::shared_ptr<const KeptShot>& kept : kept_)
        shots.push_back({kept->Inputs, true, kept->History->StepCount, kept->Summary,
                         MuzzleVelocity(*kept->History), kept->Details});
    for (std::vector<Cell>& row : ferolka::CompareRows(shots))
        rows.push_back(std::move(row));
    return rows;
}

void Tladeni::SpreadRunClick() {
    RunHandler([this] {
        if (!base_) return;
        std::vector<InputScatter> scatter;
        for (int i = 0; i < InputFieldCount; ++i)
            if (spreadSd_[i]->value() > 0) scatter.push_back({i, spreadSd_[i]->value()});
        if (scatter.empty())
            ShowErrorAndAbort(
                Translate("Tladeni", "Zadejte směrodatnou odchylku aspoň u jednoho parametru."));
        const BatchPlan plan = SpreadPlan(base_->Inputs, scatter, ui_->spreadShots->value(),
                                          static_cast<std::uint64_t>(ui_->spreadSeed->value()));
        RunBatch(spreadJob_, plan, [this](std::vector<BatchShot> shots) {
            spreadShots_ = std::move(shots);
            std::vector<double> velocities;
            for (const BatchShot& shot : spreadShots_)
                if (shot.Completed()) velocities.push_back(shot.MuzzleVelocity);
            ChartBars bars;
            if (!velocities.empty()) {
                const ChronographFigures figures = Chronograph(velocities);
                const int count =
                    std::clamp(static_cast<int>(std::ceil(std::sqrt(velocities.size()))), 5, 40);
                bars.From = figures.Lowest;
                bars.Width = figures.ExtremeSpread() > 0 ? figures.ExtremeSpread() / count : 1;
                bars.Counts.assign(count, 0);
                for (double v : velocities)
                    ++bars.Counts[std::min(count - 1, static_cast<int>((v - bars.From) / bars.Width))];
            }
            ui_->spreadChart->ShowBars(std::move(bars));
            FillTable(*ui_->spreadFigures, SpreadRows());
            ShowOverLimit();
        });
    });
}

void Tladeni::ShowOverLimit() {
    if (spreadShots_.empty()) return;
    const int over = ShotsOverEnergyLimit(spreadShots_, Limit());
    const double share = 100.0 * over / static_cast<double>(spreadShots_.size());
    ui_->spreadOverLimit->setText(Q(FillIn(Translate("Tladeni", "Nad %1 J: %2 z %3 (%4 %)"),
                                           {FloatToStr(Limit(), DecimalSeparator()), std::to_string(over),
                                            std::to_string(spreadShots_.size()), LocalNumber(share, 1)})));
}

CellRows Tladeni::SpreadRows() const {
    std::vector<double> velocities, energies;
    for (const BatchShot& shot : spreadShots_)
        if (shot.Completed()) {
            velocities.push_back(shot.MuzzleVelocity);
            energies.push_back(shot.Summary.MuzzleEnergy);
        }
    const ChronographFigures energy = Chronograph(energies);
    return ChronographRows(Chronograph(velocities), &energy);
}

CellRows Tladeni::SweepRows() const {
    std::vector<std::string> labels;
    for (int field : sweepPlan_.Fields)
        labels.emplace_back(InputLabel(field));
    return ferolka::SweepRows(sweepPlan_, sweepShots_, labels, "");
}

void Tladeni::SavePicture(const ChartView& chart, const char* name) {
    SavePicturePng(this, dialogs_, ChartPicture(chart), std::string(Translate("Tladeni", name)));
}

void Tladeni::CopyTable(const CellRows& rows) {
    CopyTableCsv(rows);
}

void Tladeni::SaveCsv(const CellRows& rows, const char* name) {
    SaveTableCsv(this, dialogs_, rows, std::string(Translate("Tladeni", name)));
}

} // namespace ferolka

#include "ui/TargetTab.h"

#include "analysis/SweepGrid.h"
#include "engine/InputFields.h"
#include "frontend/CommandBoundary.h"
#include "frontend/InputLabels.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/SweepTexts.h"
#include "frontend/TargetTexts.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"
#include "platform/qt/LocaleSeparator.h"
#include "ui/TableWidgets.h"
#include "ui/TuningSession.h"
#include "ui/WindowCommand.h"
#include "ui_TargetTab.h"

namespace ferolka {

TargetTab::TargetTab(TuningSession& session, QWidget* parent)
    : TuningTab(parent), ui_(std::make_unique<Ui::TargetTab>()), session_(session), job_(this) {
    ui_->setupUi(this);
    for (int field = 0; field < InputFieldCount; ++field)
        ui_->targetInput->addItem(Q(InputLabel(field)));
    binding_.Index(ui_->targetInput, &TargetRequest::Input)
        .Custom(
            {ui_->targetFrom, ui_->targetTo}, &QLineEdit::textEdited,
            [this](const TargetRequest& r) {
                if (r.From == 0 && r.To == 0) {
                    InputChanged(); // a range of 0 to 0 is none: the one around the gun's value
                } else {
                    SetFieldNumber(*ui_->targetFrom, r.From);
                    SetFieldNumber(*ui_->targetTo, r.To);
                }
            },
            [this](TargetRequest& r) {
                r.From = FieldNumberOr(*ui_->targetFrom, 0);
                r.To = FieldNumberOr(*ui_->targetTo, 0);
            })
        .Choice({ui_->targetEnergyOn, ui_->targetVelocityOn, ui_->targetLimitOn, ui_->targetMaximumOn},
                &TargetRequest::Goal)
        .Number(ui_->targetEnergy, &TargetRequest::EnergyJ)
        .Number(ui_->targetVelocity, &TargetRequest::VelocityMs)
        .Decimal(ui_->targetMargin, &TargetRequest::MarginPct)
        .Index(ui_->targetMaximum, &TargetRequest::Maximum);
    binding_.ShowDefaults();
    ui_->targetChart->SetHint(
        Translate("Tladeni", "Zvolte parametr, jeho interval a cíl a stiskněte „Vypočítat“."));

    connect(&session_, &TuningSession::GunChanged, this, &TargetTab::GunChanged);
    connect(ui_->targetInput, &QComboBox::activated, this, &TargetTab::InputChanged);
    connect(ui_->targetSolve, &QPushButton::clicked, this, &TargetTab::SolveClick);
    connect(ui_->targetApply, &QPushButton::clicked, this, &TargetTab::ApplyClick);
    ui_->targetApply->setEnabled(false);

    binding_.OnEdited(this, [this] { emit SettingsChanged(); });
}

TargetRequest TargetTab::Settings() const {
    return binding_.Settings();
}

void TargetTab::ApplySettings(const TargetRequest& settings) {
    binding_.Show(settings);
    if (searched_) SolveClick();
}

TargetTab::~TargetTab() {
    job_.StopAll(); // the job posts to this tab: stopped while it is whole
}

void TargetTab::StopWork() {
    job_.Stop();
}

void TargetTab::InputChanged() {
    if (const std::optional<TunedGun>& gun = session_.Gun())
        SetRangeAround(gun->Inputs, ui_->targetInput->currentIndex(), TargetShare, *ui_->targetFrom,
                       *ui_->targetTo);
}

void TargetTab::GunChanged() {
    if (const std::optional<TunedGun>& gun = session_.Gun())
        KeepRangeAround(gun->Inputs, ui_->targetInput->currentIndex(), TargetShare, *ui_->targetFrom,
                        *ui_->targetTo);
    if (searched_) SolveClick();
}

void TargetTab::SolveClick() {
    RunInWindow(*this, [this] {
        const std::optional<TunedGun>& gun = session_.Gun();
        if (!gun) return;
        searched_ = true;
        const int field = ui_->targetInput->currentIndex();
        const double from = ReadNumberField(*ui_->targetFrom), to = ReadNumberField(*ui_->targetTo);
        // The goal's numbers as the fields hold them: one that is none ends with its message.
        TargetRequest request = Settings();
        if (request.Goal == TargetGoal::Energy) request.EnergyJ = ReadNumberField(*ui_->targetEnergy);
        if (request.Goal == TargetGoal::Velocity) request.VelocityMs = ReadNumberField(*ui_->targetVelocity);
        const TargetAim aim = AimOf(request, session_.Limit(), DecimalSeparator());
        const ShotQuantity quantity = aim.Quantity;
        const std::optional<double> target = aim.Target;
        const WeaponInputs base = gun->Inputs;
        ui_->targetApply->setEnabled(false);
        ui_->targetResult->setText(Q(Translate("Tladeni", "Hledám…")));
        job_.Start<Answer>(
            [base, field, from, to, quantity, target](std::stop_token stop, const BackgroundJob::Post&) {
                Answer answer;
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
            [this, field, aim, from, to, quantity, target](Answer answer) {
                const InputSearchResult& result = answer.Search;
                field_ = field;
                const bool found = result.Result == InputSearchResult::Outcome::Found;
                BatchShot shot;
                if (found) {
                    WeaponInputs inputs = session_.Gun()->Inputs;
                    inputs.*InputFieldMembers[field] = result.Input;
                    shot = ShotRunner().Run(inputs);
                }
                const std::string text =
                    TargetAnswerText(aim, result, field, from, to, shot, DecimalSeparator());
                result_ = found ? std::optional(result) : std::nullopt;
                ui_->targetResult->setText(Q(text));
                ui_->targetApply->setEnabled(result_.has_value());
                ShowChart(field, quantity, target, std::move(answer.Curve));
            });
    });
}

void TargetTab::ShowChart(int field, ShotQuantity quantity, std::optional<double> target, ChartCurve curve) {
    ChartView& chart = *ui_->targetChart;
    chart.SetTitles(std::string(InputLabel(field)), SweepOutputTitle(OutputOf(quantity)), DecimalSeparator());
    chart.ShowCurve(std::move(curve));
    chart.SetMarker(result_ ? std::optional(result_->Input) : std::nullopt);
    if (target)
        chart.SetLimit(*target, TargetLineText(quantity, *target, DecimalSeparator()));
    else
        chart.SetLimit(std::nullopt, "");
}

void TargetTab::ApplyClick() {
    RunInWindow(*this, [this] {
        if (result_) session_.ApplyInputs({field_}, {result_->Input});
    });
}

void TargetTab::SaveTo(Notebook& notebook) const {
    notebook.Target = Settings();
}

void TargetTab::LoadFrom(const Notebook& notebook) {
    ApplySettings(notebook.Target);
}

} // namespace ferolka

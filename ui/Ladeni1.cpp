#include "ui/Ladeni1.h"

#include <algorithm>

#include <QShowEvent>

#include "engine/Calculation.h"
#include "engine/InputFields.h"
#include "frontend/CommandBoundary.h"
#include "frontend/TextCells.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"
#include "ui/ChronographTab.h"
#include "ui/CompareTab.h"
#include "ui/LocaleSeparator.h"
#include "ui/SpreadTab.h"
#include "ui/SweepTab.h"
#include "ui/TableWidgets.h"
#include "ui/TargetTab.h"
#include "ui/TrajectoryTab.h"
#include "ui/TuningSession.h"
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

} // namespace

Tladeni::Tladeni(Tvstup& calculation, FileDialogs& dialogs, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Tladeni>()), calculation_(calculation),
      session_(std::make_unique<TuningSession>()) {
    ui_->setupUi(this);
    setWindowFlag(Qt::Window);

    for (const LegalLimit& limit : LegalLimits)
        ui_->limit->addItem(Q(FloatToStr(limit.Joules, DecimalSeparator()) + " J – " +
                              std::string(Translate("Tladeni", limit.Where))));
    const auto chosenLimit = [this] {
        const int index =
            std::clamp(ui_->limit->currentIndex(), 0, static_cast<int>(std::size(LegalLimits)) - 1);
        return LegalLimits[index].Joules;
    };
    session_->SetLimit(chosenLimit());
    connect(ui_->limit, &QComboBox::currentIndexChanged, this,
            [this, chosenLimit] { session_->SetLimit(chosenLimit()); });
    connect(ui_->takeFields, &QPushButton::clicked, this, &Tladeni::TakeFieldsClick);
    connect(session_.get(), &TuningSession::ProgressChanged, this, [this](int done, int total) {
        ui_->progress->setMaximum(total);
        ui_->progress->setValue(done);
    });

    sweep_ = new SweepTab(*session_, dialogs, ui_->tabs);
    target_ = new TargetTab(*session_, calculation, ui_->tabs);
    compare_ = new CompareTab(*session_, calculation, dialogs, ui_->tabs);
    spread_ = new SpreadTab(*session_, dialogs, ui_->tabs);
    chronograph_ = new ChronographTab(*session_, calculation, dialogs, ui_->tabs);
    ui_->tabs->addTab(sweep_, Q(Translate("Tladeni", "&Závislost")));
    ui_->tabs->addTab(target_, Q(Translate("Tladeni", "&Cíl")));
    ui_->tabs->addTab(compare_, Q(Translate("Tladeni", "&Porovnání")));
    ui_->tabs->addTab(spread_, Q(Translate("Tladeni", "&Rozptyl")));
    ui_->tabs->addTab(chronograph_, Q(Translate("Tladeni", "C&hronograf")));

    // The "Dráha" tab follows the session through its three setters.
    trajectory_ = new TrajectoryTab(dialogs, ui_->tabs);
    ui_->tabs->addTab(trajectory_, Q(Translate("Tladeni", "&Dráha")));
    trajectory_->SetLimit(session_->Limit());
    connect(session_.get(), &TuningSession::LimitChanged, this,
            [this] { trajectory_->SetLimit(session_->Limit()); });
    connect(session_.get(), &TuningSession::GunChanged, this, [this] {
        if (const std::optional<TunedGun>& gun = session_->Gun()) trajectory_->SetGun(gun->Name, gun->Inputs);
    });
    connect(session_.get(), &TuningSession::StringsChanged, this, [this] {
        std::vector<TrajectoryTab::String> strings;
        for (const LoadedString& loaded : session_->Strings().Strings())
            strings.push_back({loaded.Name, loaded.String});
        trajectory_->SetStrings(std::move(strings));
    });
}

Tladeni::~Tladeni() {
    // The tabs' jobs report to the session: they go while it is whole.
    delete sweep_;
    delete target_;
    delete compare_;
    delete spread_;
    delete chronograph_;
    delete trajectory_;
}

void Tladeni::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!session_->Gun() && !event->spontaneous()) TakeFieldsClick();
}

void Tladeni::hideEvent(QHideEvent* event) {
    // Nobody looks at a hidden window's results.
    sweep_->StopWork();
    target_->StopWork();
    spread_->StopWork();
    chronograph_->StopWork();
    ui_->progress->setValue(0);
    QWidget::hideEvent(event);
}

void Tladeni::TakeFieldsClick() {
    RunHandler([this] {
        const FieldTexts fields = calculation_.ReadFields();
        // The same conversion, in the same order and with the same messages, as "Výpočet".
        auto scratch = std::make_unique<ModelParameters>();
        Require(ConvertFieldTexts(fields, DecimalSeparator(), *scratch));
        TunedGun gun{calculation_.WeaponName(), {}};
        gun.Inputs = RequireInputs(fields, gun.Name, DecimalSeparator());
        const std::string name = Trimmed(gun.Name);
        ui_->baseGun->setText(Q(FillIn(Translate("Tladeni", "Zbraň: %1 – ráže %2 mm, střela %3 g"),
                                       {name.empty() ? Translate("Tladeni", "(bez názvu)") : name,
                                        FloatToStr(gun.Inputs.CalibreMm, DecimalSeparator()),
                                        FloatToStr(gun.Inputs.PelletMassG, DecimalSeparator())})));
        session_->SetGun(std::move(gun));
    });
}

} // namespace ferolka

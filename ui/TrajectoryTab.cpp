#include "ui/TrajectoryTab.h"

#include <algorithm>

#include <QHeaderView>
#include <QPainter>
#include <QShowEvent>

#include "analysis/BallisticFit.h"
#include "analysis/BatchRunner.h"
#include "analysis/Statistics.h"
#include "engine/InputFields.h"
#include "files/FilePath.h"
#include "frontend/CommandBoundary.h"
#include "frontend/MeasuredPellet.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/PelletTexts.h"
#include "frontend/RangeCard.h"
#include "frontend/TrajectoryCells.h"
#include "frontend/TrajectoryFields.h"
#include "frontend/TrajectoryTexts.h"
#include "frontend/Translation.h"
#include "graph/ChartView.h"
#include "graph/ReportPages.h"
#include "platform/AtomicFile.h"
#include "platform/NumberText.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/LocaleSeparator.h"
#include "ui/TabExports.h"
#include "ui/TableWidgets.h"
#include "ui/TuningSession.h"
#include "ui/WindowCommand.h"
#include "ui_TrajectoryTab.h"

namespace ferolka {

namespace {

constexpr const char* Context = "TrajectoryTab";

std::string Text(const char* czech) {
    return std::string(Translate(Context, czech));
}

// The law box's items, in its order (TrajectoryTab.ui): the names StandardDragLaw knows.
constexpr const char* LawNames[] = {"G1", "const", "G7"};

DragLaw LawOf(int index) {
    return StandardDragLaw(LawNames[std::clamp(index, 0, static_cast<int>(std::size(LawNames)) - 1)])
        .value_or(DragLaw::G1());
}

int LawIndex(std::string_view name) {
    const std::optional<DragLaw> law = StandardDragLaw(name);
    for (int i = 0; law && i < static_cast<int>(std::size(LawNames)); ++i)
        if (StandardDragLawName(*law) == LawNames[i]) return i;
    return 0;
}

DragLaw LawOf(const TrajectoryRequest& request) {
    return StandardDragLaw(request.DragLaw).value_or(DragLaw::G1());
}

// A field's number, else its problem thrown for the reading to tell.
double Checked(const FieldNumber& number) {
    if (!number.Ok()) throw FieldProblem{number.Problem};
    return number.Value;
}

} // namespace

TrajectoryTab::TrajectoryTab(TuningSession& session, FileDialogs& dialogs, QWidget* parent)
    : TuningTab(parent), ui_(std::make_unique<Ui::TrajectoryTab>()), dialogs_(dialogs), session_(session),
      compareJob_(this) {
    ui_->setupUi(this);
    for (const char* unit : ClickUnitNames)
        ui_->clickUnit->addItem(QString::fromUtf8(unit));
    Bind();
    binding_.ShowDefaults();
    ui_->string->setEnabled(false);
    ui_->velocity->setEnabled(false);

    for (QTableWidget* table : {ui_->table, ui_->fitTable, ui_->pelletTable})
        table->verticalHeader()->hide();
    ui_->pelletTable->hide();
    ui_->fitTable->hide();
    ui_->results->setStretchFactor(0, 3);
    ui_->results->setStretchFactor(1, 2);
    ui_->results->setStretchFactor(2, 2);

    const char separator = DecimalSeparator();
    ui_->dropChart->SetTitles(Text(TextToTranslate("TrajectoryTab", "Vzdálenost [m]")),
                              Text(TextToTranslate("TrajectoryTab", "Výška nad záměrnou [mm]")), separator);
    ui_->energyChart->SetTitles(Text(TextToTranslate("TrajectoryTab", "Vzdálenost [m]")),
                                Text(TextToTranslate("TrajectoryTab", "Energie [J]")), separator);
    for (ChartView* chart : {ui_->dropChart, ui_->energyChart})
        chart->SetHint(
            Text(TextToTranslate("TrajectoryTab", "Zadejte rychlost, hmotnost a BC střely vlevo.")));
    LoadCatalogue();

    // A typed change redraws at once when the fields read; a field left with a bad number says so.
    for (QLineEdit* field : {ui_->velocity, ui_->mass, ui_->bc, ui_->zero, ui_->sight, ui_->wind,
                             ui_->windFrom, ui_->incline, ui_->altitude, ui_->temperature, ui_->pressure,
                             ui_->humidity, ui_->from, ui_->to, ui_->step, ui_->click, ui_->killZone}) {
        // Before the redraw: the altitude's air is in the fields when it reads them.
        if (field == ui_->altitude)
            connect(field, &QLineEdit::textEdited, this, &TrajectoryTab::FollowAltitude);
        connect(field, &QLineEdit::textEdited, this, [this] { Update(false); });
        connect(field, &QLineEdit::editingFinished, this, [this] { Update(true); });
    }
    for (QRadioButton* source : {ui_->gunOn, ui_->stringOn, ui_->typedOn})
        connect(source, &QRadioButton::toggled, this, [this, source](bool on) {
            ui_->string->setEnabled(ui_->stringOn->isChecked());
            ui_->velocity->setEnabled(ui_->typedOn->isChecked());
            if (!on) return;
            // A velocity still to be typed is no mistake yet: the field waits for it.
            if (source == ui_->typedOn && ui_->velocity->text().trimmed().isEmpty()) {
                ui_->velocity->setFocus();
                return;
            }
            Update(true);
        });
    connect(ui_->string, &QComboBox::activated, this, [this] { Update(true); });
    connect(ui_->law, &QComboBox::activated, this, [this] { Update(true); });
    connect(ui_->pellet, &QComboBox::activated, this, &TrajectoryTab::PelletChosen);
    connect(ui_->fitBc, &QPushButton::clicked, this, &TrajectoryTab::FitBcClick);
    connect(ui_->savePellet, &QPushButton::clicked, this, &TrajectoryTab::SavePelletClick);
    // A BC typed is no longer the one measured.
    connect(ui_->bc, &QLineEdit::textEdited, this, [this] { measuredFrom_.clear(); });
    connect(ui_->comparePellets, &QPushButton::clicked, this, &TrajectoryTab::ComparePelletsClick);
    connect(ui_->pelletTable, &QTableWidget::cellClicked, this,
            [this](int row, int) { ComparedPelletPicked(row); });
    connect(ui_->savePicture, &QPushButton::clicked, this, &TrajectoryTab::SaveCharts);
    connect(ui_->rangeCard, &QPushButton::clicked, this, &TrajectoryTab::SaveRangeCard);
    connect(ui_->copyTable, &QPushButton::clicked, this, [this] { CopyTableCsv(rows_); });
    connect(ui_->saveCsv, &QPushButton::clicked, this,
            [this] { SaveTableCsv(this, dialogs_, rows_, Text(TextToTranslate("TrajectoryTab", "Dráha"))); });

    binding_.OnEdited(this, [this] { emit SettingsChanged(); });
    connect(ui_->fitBc, &QPushButton::clicked, this, &TrajectoryTab::SettingsChanged);
    FollowSession();
}

void TrajectoryTab::FollowSession() {
    SetLimit(session_.Limit());
    connect(&session_, &TuningSession::LimitChanged, this, [this] { SetLimit(session_.Limit()); });
    connect(&session_, &TuningSession::GunChanged, this, [this] {
        if (const std::optional<TunedGun>& gun = session_.Gun()) SetGun(gun->Inputs);
    });
    connect(&session_, &TuningSession::StringsChanged, this, [this] {
        std::vector<String> strings;
        for (const LoadedString& loaded : session_.Strings().Strings())
            strings.push_back({loaded.Name, loaded.String});
        SetStrings(std::move(strings));
    });
}

void TrajectoryTab::Bind() {
    const auto field = [this](const char* name) {
        return [this, name](const QLineEdit& f) { return Field(&f, name); };
    };
    const auto distance = [this](const char* name) {
        return [this, name](const QLineEdit& f) { return Distance(&f, name); };
    };
    const auto between = [this](const char* name, double least, double most) {
        return [this, name, least, most](const QLineEdit& f) { return Within(&f, name, least, most); };
    };
    // Above zero and at most most.
    const auto positive = [this](const char* name, double most) {
        return [name, most](const QLineEdit& f) {
            return Checked(ReadFieldPositive(f.text().toStdString(), name, DecimalSeparator(), most));
        };
    };
    using Start = SettingsBinding<TrajectoryRequest>::Start;
    // The order of the checked reading: the first field with a problem tells it.
    binding_.Choice({ui_->gunOn, ui_->stringOn, ui_->typedOn}, &TrajectoryRequest::Source)
        .Custom(
            {ui_->string}, &QComboBox::activated,
            [this](const TrajectoryRequest& r) {
                // The notebook's strings are the tab's already (SetStrings); a string it lacks keeps
                // the first.
                if (r.String >= 0 && r.String < ui_->string->count()) ui_->string->setCurrentIndex(r.String);
            },
            [this](TrajectoryRequest& r) { r.String = std::max(ui_->string->currentIndex(), 0); })
        .Custom(
            {ui_->pellet}, &QComboBox::activated,
            [this](const TrajectoryRequest& r) {
                int pellet = 0;
                for (std::size_t i = 0; i < pellets_.size() && !r.PelletName.empty(); ++i)
                    if (pellets_[i].Name == r.PelletName) {
                        pellet = static_cast<int>(i) + 1;
                        break;
                    }
                ui_->pellet->setCurrentIndex(pellet);
            },
            [this](TrajectoryRequest& r) {
                const int pellet = ui_->pellet->currentIndex();
                if (pellet > 0 && pellet <= static_cast<int>(pellets_.size()))
                    r.PelletName = pellets_[pellet - 1].Name;
            })
        .Number(ui_->mass, &TrajectoryRequest::PelletMassG,
                field(TextToTranslate("TrajectoryTab", "Hmotnost střely [g]")), Start::Empty)
        .Number(ui_->velocity, &TrajectoryRequest::VelocityMs,
                field(TextToTranslate("TrajectoryTab", "Úsťová rychlost [m/s]")), Start::Empty)
        .Number(ui_->bc, &TrajectoryRequest::BallisticCoefficient,
                field(TextToTranslate("TrajectoryTab", "Balistický koeficient")), Start::Empty)
        .Custom(
            {ui_->law}, &QComboBox::activated,
            [this](const TrajectoryRequest& r) { ui_->law->setCurrentIndex(LawIndex(r.DragLaw)); },
            [this](TrajectoryRequest& r) {
                r.DragLaw = StandardDragLawName(LawOf(ui_->law->currentIndex()));
            })
        .Number(ui_->zero, &TrajectoryRequest::ZeroM,
                distance(TextToTranslate("TrajectoryTab", "Vzdálenost nastřelení [m]")))
        .Number(ui_->sight, &TrajectoryRequest::SightHeightMm,
                [this](const QLineEdit& f) {
                    return Within(&f, TextToTranslate("TrajectoryTab", "Výška mířidel [mm]"),
                                  -HighestSightM * 1000, HighestSightM * 1000);
                })
        .Number(ui_->wind, &TrajectoryRequest::WindMs,
                field(TextToTranslate("TrajectoryTab", "Boční vítr [m/s]")))
        .Number(ui_->windFrom, &TrajectoryRequest::WindFromHour,
                between(TextToTranslate("TrajectoryTab", "Vítr od [h]"), 0, MostClockHour))
        .Number(ui_->incline, &TrajectoryRequest::InclineDeg,
                between(TextToTranslate("TrajectoryTab", "Sklon [°]"), -MostInclineDeg, MostInclineDeg))
        .Number(ui_->altitude, &TrajectoryRequest::AltitudeM,
                between(TextToTranslate("TrajectoryTab", "Nadmořská výška [m]"), LowestAltitudeM,
                        HighestAltitudeM))
        .Number(ui_->temperature, &TrajectoryRequest::TemperatureC,
                field(TextToTranslate("TrajectoryTab", "Teplota [°C]")))
        .Number(ui_->pressure, &TrajectoryRequest::PressureHPa,
                field(TextToTranslate("TrajectoryTab", "Tlak [hPa]")))
        .Number(ui_->humidity, &TrajectoryRequest::HumidityPct,
                between(TextToTranslate("TrajectoryTab", "Vlhkost [%]"), 0, MostHumidityPct))
        .Number(ui_->from, &TrajectoryRequest::RangeFromM,
                distance(TextToTranslate("TrajectoryTab", "Vzdálenost od [m]")))
        .Number(ui_->to, &TrajectoryRequest::RangeToM,
                distance(TextToTranslate("TrajectoryTab", "Vzdálenost do [m]")))
        .Number(ui_->step, &TrajectoryRequest::RangeStepM,
                distance(TextToTranslate("TrajectoryTab", "Krok [m]")))
        .Number(
            ui_->click, [](TrajectoryRequest& r) -> double& { return r.Click.Value; },
            positive(TextToTranslate("TrajectoryTab", "Klik"), LargestClick))
        .Index(ui_->clickUnit, [](TrajectoryRequest& r) -> ClickUnit& { return r.Click.Unit; })
        .Number(ui_->killZone, &TrajectoryRequest::KillZoneMm,
                positive(TextToTranslate("TrajectoryTab", "Zóna zásahu [mm]"), WidestKillZoneMm));
}

void TrajectoryTab::FollowAltitude() {
    // As on the command line, the altitude gives the standard air where none is given: a field
    // still holding the standard air of the altitude before follows the new one, a number typed
    // there stays.
    TrajectoryRequest request = binding_.Settings();
    TrajectoryRequest before = request;
    before.AltitudeM = airAltitudeM_;
    TakeStandardAir(before, false, false);
    const auto given = [](const QLineEdit& field, double standard) {
        QLineEdit shown;
        SetFieldNumber(shown, standard);
        return field.text() != shown.text();
    };
    const bool temperatureGiven = given(*ui_->temperature, before.TemperatureC);
    const bool pressureGiven = given(*ui_->pressure, before.PressureHPa);
    TakeStandardAir(request, temperatureGiven, pressureGiven);
    if (!temperatureGiven) SetFieldNumber(*ui_->temperature, request.TemperatureC);
    if (!pressureGiven) SetFieldNumber(*ui_->pressure, request.PressureHPa);
    airAltitudeM_ = request.AltitudeM;
}

TrajectoryRequest TrajectoryTab::Settings() const {
    return binding_.Settings();
}

void TrajectoryTab::ApplySettings(const TrajectoryRequest& settings) {
    binding_.Show(settings);
    airAltitudeM_ = settings.AltitudeM;
    ui_->string->setEnabled(ui_->stringOn->isChecked());
    ui_->velocity->setEnabled(ui_->typedOn->isChecked());
    Update(false);
}

TrajectoryTab::~TrajectoryTab() {
    // The comparison posts to this tab: stop it while the tab is whole.
    compareJob_.StopAll();
}

void TrajectoryTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The user may have edited the catalogue meanwhile (the calculation window's pellet list).
    if (!event->spontaneous()) LoadCatalogue();
}

void TrajectoryTab::SetGun(const WeaponInputs& inputs) {
    gun_ = inputs;
    gunShot_.reset();
    if (ui_->pellet->currentIndex() <= 0)
        ui_->mass->setText(Q(FloatToStr(inputs.PelletMassG, DecimalSeparator())));
    Update(false);
}

void TrajectoryTab::SetStrings(std::vector<String> strings) {
    const int chosen = ui_->string->currentIndex();
    strings_ = std::move(strings);
    ui_->string->clear();
    for (const String& string : strings_)
        ui_->string->addItem(
            Q(FillIn(Text(TextToTranslate("TrajectoryTab", "%1 (průměr %2 m/s)")),
                     {string.Name,
                      LocalNumber(ShownQuantity::Velocity, Chronograph(string.Measured.Velocities).Mean)})));
    if (!strings_.empty())
        ui_->string->setCurrentIndex(std::clamp(chosen, 0, static_cast<int>(strings_.size()) - 1));
    if (ui_->stringOn->isChecked()) Update(false);
}

void TrajectoryTab::SetLimit(double joules) {
    limit_ = joules;
    ShowCharts();
}

void TrajectoryTab::LoadCatalogue() {
    const QString chosen = ui_->pellet->currentText();
    PelletCatalogue catalogue = LoadPelletCatalogue(PelletFilesOfThisProgram());
    pellets_ = std::move(catalogue.Pellets);
    ui_->pellet->clear();
    ui_->pellet->addItem(Q(Text(TextToTranslate("TrajectoryTab", "(zadaná)"))));
    for (const Pellet& pellet : pellets_)
        ui_->pellet->addItem(Q(FillIn(Text(TextToTranslate("TrajectoryTab", "%1 – %2 mm, %3 g")),
                                      {pellet.Name, LocalInput(FindInputField("CalibreMm"), pellet.CalibreMm),
                                       LocalNumber(ShownQuantity::PelletMass, pellet.MassG)})));
    ui_->pellet->setCurrentIndex(std::max(0, ui_->pellet->findText(chosen)));
}

void TrajectoryTab::PelletChosen(int index) {
    if (index <= 0 || index > static_cast<int>(pellets_.size())) return;
    const Pellet& pellet = pellets_[index - 1];
    SetFieldNumber(*ui_->mass, pellet.MassG);
    ui_->savedName->setText(Q(pellet.Name));
    measuredFrom_.clear();
    if (pellet.Bc) {
        SetFieldNumber(*ui_->bc, *pellet.Bc);
        ui_->law->setCurrentIndex(LawIndex(StandardDragLawName(FlightLaw(pellet.Law))));
    }
    Update(true);
}

double TrajectoryTab::Field(const QLineEdit* field, const char* name) const {
    return Checked(ReadFieldNumber(field->text().toStdString(), name, DecimalSeparator()));
}

double TrajectoryTab::Within(const QLineEdit* field, const char* name, double least, double most) const {
    return Checked(ReadFieldWithin(field->text().toStdString(), name, DecimalSeparator(), least, most));
}

double TrajectoryTab::Distance(const QLineEdit* field, const char* name) const {
    return Within(field, name, 0, FarthestRangeM);
}

std::optional<double> TrajectoryTab::GunVelocity(double massG) const {
    if (!gunShot_ || gunShot_->first != massG) {
        WeaponInputs inputs = *gun_;
        inputs.PelletMassG = massG;
        // One shot takes well under a millisecond: it runs here.
        const BatchShot shot = ShotRunner().Run(inputs);
        gunShot_ = std::pair(massG, shot.Completed() ? std::optional(shot.MuzzleVelocity) : std::nullopt);
    }
    return gunShot_->second;
}

AirConditions TrajectoryTab::Air() const {
    TrajectoryRequest air = binding_.Settings();
    binding_.Read(ui_->temperature, air);
    binding_.Read(ui_->pressure, air);
    return AirOf(air);
}

TrajectoryInputs TrajectoryTab::ReadInputs(std::vector<double>& ranges) const {
    // The mass first and the velocity next, as the gun's shot needs the mass; then every field in
    // the table's order.
    TrajectoryRequest request = binding_.Settings();
    binding_.Read(ui_->mass, request);
    TrajectoryInputs inputs = FlightOf(request, 0);
    if (ui_->gunOn->isChecked()) {
        if (!gun_)
            throw FieldProblem{Text(
                TextToTranslate("TrajectoryTab", "Nejdřív převezměte zbraň z okna výpočtu („Převzít“)."))};
        if (!(inputs.PelletMassG > 0 && inputs.PelletMassG <= MostPelletMassG)) {
            // No shot with no pellet: the trajectory's own message for the mass.
            TrajectoryResult refused;
            refused.Outcome = TrajectoryOutcome::BadMass;
            throw FieldProblem{TrajectoryText(refused, inputs)};
        }
        const std::optional<double> velocity = GunVelocity(inputs.PelletMassG);
        if (!velocity)
            throw FieldProblem{Text(TextToTranslate(
                "TrajectoryTab", "Výstřel převzaté zbraně s touto hmotností střely neskončil výsledkem."))};
        inputs.MuzzleVelocity = *velocity;
    } else if (ui_->stringOn->isChecked()) {
        const int index = ui_->string->currentIndex();
        if (index < 0 || index >= static_cast<int>(strings_.size()))
            throw FieldProblem{Text(TextToTranslate(
                "TrajectoryTab", "Nejdřív otevřete soubor z chronografu na kartě Chronograf."))};
        inputs.MuzzleVelocity = Chronograph(strings_[index].Measured.Velocities).Mean;
    } else {
        binding_.Read(ui_->velocity, request);
        inputs.MuzzleVelocity = request.VelocityMs;
    }
    request = binding_.Read();
    inputs = FlightOf(request, inputs.MuzzleVelocity);
    inputs.Law = LawOf(request);
    const RangeSteps steps = request.Range();
    // No point at all is the trajectory's to tell, with the rest of its inputs checked.
    if (CheckRangeSteps(steps) == RangeStepsOutcome::TooManyPoints)
        throw FieldProblem{RangeTooLongText(steps)};
    ranges = RangePoints(steps);
    return inputs;
}

void TrajectoryTab::Update(bool tell) {
    RunInWindow(*this, [&] {
        std::vector<double> ranges;
        TrajectoryInputs inputs;
        try {
            inputs = ReadInputs(ranges);
        } catch (const FieldProblem& problem) {
            if (tell) ShowErrorAndAbort(problem.Text);
            return;
        }
        if (ui_->gunOn->isChecked())
            ui_->gunVelocity->setText(Q(LocalNumber(ShownQuantity::Velocity, inputs.MuzzleVelocity, "m/s")));
        TrajectoryResult result = ComputeTrajectory(inputs, ranges);
        if (!result.Ok()) {
            if (tell) ShowErrorAndAbort(TrajectoryText(result, inputs));
            return;
        }
        shown_ = inputs;
        result_ = std::move(result);
        rows_ = TrajectoryCells(result_, WindowTrajectoryColumns);
        FillTable(*ui_->table, rows_);
        ShowCharts();
    });
}

void TrajectoryTab::ShowCharts() {
    if (result_.Points.empty()) {
        ui_->dropChart->Clear();
        ui_->energyChart->Clear();
        return;
    }
    ChartCurve drop, energy;
    for (const TrajectoryPoint& point : result_.Points) {
        drop.Xs.push_back(point.RangeM);
        drop.Ys.push_back(point.HeightM * 1000);
        energy.Xs.push_back(point.RangeM);
        energy.Ys.push_back(point.EnergyJ);
    }
    const char separator = DecimalSeparator();
    ui_->dropChart->ShowCurve(std::move(drop));
    ui_->dropChart->SetLimit(0, Text(TextToTranslate("TrajectoryTab", "záměrná")));
    ui_->dropChart->SetMarker(shown_.ZeroRangeM);
    ui_->energyChart->ShowCurve(std::move(energy));
    ui_->energyChart->SetLimit(limit_, FillIn(Text(TextToTranslate("TrajectoryTab", "limit %1 J")),
                                              {FloatToStr(limit_, separator)}));
}

void TrajectoryTab::SaveCharts() {
    // Both charts, one above the other.
    const QImage drop = ChartPicture(*ui_->dropChart), energy = ChartPicture(*ui_->energyChart);
    QImage both(std::max(drop.width(), energy.width()), drop.height() + energy.height(),
                QImage::Format_RGB32);
    both.fill(Qt::white);
    {
        QPainter painter(&both);
        painter.drawImage(0, 0, drop);
        painter.drawImage(0, drop.height(), energy);
    }
    SavePicturePng(this, dialogs_, both, Text(TextToTranslate("TrajectoryTab", "Dráha")));
}

void TrajectoryTab::SaveRangeCard() {
    RunInWindow(*this, [this] {
        RangeCardInputs card;
        try {
            std::vector<double> ranges;
            card.Flight = ReadInputs(ranges);
        } catch (const FieldProblem& problem) {
            ShowErrorAndAbort(problem.Text);
        }
        const TrajectoryRequest request = binding_.Settings();
        if (ui_->gunOn->isChecked() && session_.Gun()) card.Gun = session_.Gun()->Name;
        const int pellet = ui_->pellet->currentIndex();
        if (pellet > 0 && pellet <= static_cast<int>(pellets_.size()))
            card.Pellet = pellets_[pellet - 1].Name;
        card.LawName = StandardDragLawName(card.Flight.Law);
        card.Range = request.Range();
        card.Click = request.Click;
        card.KillZoneMm = request.KillZoneMm;
        card.LimitJ = limit_;
        const RangeCard computed = ComputeRangeCard(card);
        if (!computed.Table.Ok()) ShowErrorAndAbort(TrajectoryText(computed.Table, card.Flight));
        // Built before the dialog: the card is whole before a file is asked for.
        const ReportDocument document = RangeCardDocument(card, computed, DecimalSeparator());
        const QString path = dialogs_.AskExportPath(
            this, Q(Text(TextToTranslate("TrajectoryTab", "Karta vzdáleností.pdf"))),
            Q(Text(TextToTranslate("TrajectoryTab", "Dokumenty PDF (*.pdf)"))), QStringLiteral("pdf"));
        if (path.isEmpty()) return;
        const QByteArray pdf = ReportPdf(document, {});
        if (!WriteFileAtomically(QStringToPath(path), std::string_view(pdf.constData(), pdf.size())))
            ShowErrorAndAbort(CatalogueText(ReportNotSavedText));
    });
}

void TrajectoryTab::FitBcClick() {
    RunInWindow(*this, [this] {
        const int index = ui_->string->currentIndex();
        if (index < 0 || index >= static_cast<int>(strings_.size()))
            ShowErrorAndAbort(Text(TextToTranslate(
                "TrajectoryTab",
                "Nejdřív otevřete soubor z chronografu s rychlostmi v dálce (LabRadar V10, V20…) "
                "na kartě Chronograf.")));
        const String& string = strings_[index];
        if (string.Measured.Downrange.empty())
            ShowErrorAndAbort(
                FillIn(Text(TextToTranslate("TrajectoryTab", "Série %1 nemá rychlosti v dálce (LabRadar "
                                                             "V10, V20…): BC z ní určit nelze.")),
                       {string.Name}));
        BallisticFitInputs inputs;
        inputs.Law = LawOf(binding_.Settings());
        try {
            inputs.Conditions = Air();
        } catch (const FieldProblem& problem) {
            ShowErrorAndAbort(problem.Text);
        }
        inputs.Start = {0, Chronograph(string.Measured.Velocities).Mean};
        for (const DownrangeVelocities& distance : string.Measured.Downrange)
            inputs.Further.push_back({distance.DistanceM, Chronograph(distance.Velocities).Mean});
        const BallisticFitResult result = FitBallisticCoefficient(inputs);
        if (result.Result != BallisticFitResult::Outcome::Fitted)
            ShowErrorAndAbort(BallisticFitText(result, inputs));
        // The BC as the command line's bc prints it, to five significant digits.
        ui_->bc->setText(
            Q(CellText(BallisticCoefficientCell(result.BallisticCoefficient), DecimalSeparator())));
        measuredFrom_ = string.Name;
        FillTable(*ui_->fitTable, BallisticFitCells(result));
        ui_->fitTable->show();
    });
    Update(true);
}

void TrajectoryTab::SavePelletClick() {
    ui_->saveStatus->clear();
    RunInWindow(*this, [this] {
        const std::string name = ui_->savedName->text().trimmed().toStdString();
        if (name.empty())
            ShowErrorAndAbort(
                Text(TextToTranslate("TrajectoryTab", "Zadejte název, pod kterým střelu uložit.")));
        // The calibre of the gun taken over, else of the pellet chosen.
        std::optional<double> calibre;
        if (gun_) calibre = gun_->CalibreMm;
        const int chosen = ui_->pellet->currentIndex();
        if (!calibre && chosen > 0 && chosen <= static_cast<int>(pellets_.size()))
            calibre = pellets_[chosen - 1].CalibreMm;
        if (!calibre)
            ShowErrorAndAbort(Text(TextToTranslate(
                "TrajectoryTab", "Ráži střely dává převzatá zbraň („Převzít“) nebo střela z katalogu.")));
        std::optional<Pellet> pellet;
        try {
            const double mass = Field(ui_->mass, TextToTranslate("TrajectoryTab", "Hmotnost [g]"));
            const double bc = Field(ui_->bc, TextToTranslate("TrajectoryTab", "BC"));
            pellet = MeasuredPellet(name, *calibre, mass, bc, LawOf(ui_->law->currentIndex()),
                                    measuredFrom_.empty() ? "BC zadán v okně Ladění"
                                                          : MeasuredBcSource(measuredFrom_));
        } catch (const FieldProblem& problem) {
            ShowErrorAndAbort(problem.Text);
        }
        const std::filesystem::path user = PelletFilesOfThisProgram().User;
        const PelletSaving saving = SavePelletToUserFile(user, *pellet);
        const std::string said = PelletSavingText(saving, *pellet, user.string());
        if (saving.Outcome != PelletSaveOutcome::Added && saving.Outcome != PelletSaveOutcome::Replaced)
            ShowErrorAndAbort(said);
        ui_->saveStatus->setText(Q(said));
        LoadCatalogue();
        for (std::size_t i = 0; i < pellets_.size(); ++i)
            if (pellets_[i].Name == name) ui_->pellet->setCurrentIndex(static_cast<int>(i) + 1);
    });
}

void TrajectoryTab::SaveTo(Notebook& notebook) const {
    notebook.Trajectory = Settings();
}

void TrajectoryTab::LoadFrom(const Notebook& notebook) {
    ApplySettings(notebook.Trajectory);
}

} // namespace ferolka

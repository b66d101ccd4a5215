// The tuning window's "Chronograf" tab: strings measured with a chronograph, their figures and
// picture, and the fit of one or two inputs of the gun to them.
#include <algorithm>

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>

#include "analysis/Calibration.h"
#include "analysis/Statistics.h"
#include "engine/InputFields.h"
#include "files/FilePath.h"
#include "frontend/CommandBoundary.h"
#include "frontend/InputLabels.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/Translation.h"
#include "graph/ChartView.h"
#include "graph/ChronographPicture.h"
#include "platform/NumberText.h"
#include "platform/qt/FileDialogs.h"
#include "ui/Ladeni1.h"
#include "ui/LocaleSeparator.h"
#include "ui/TableWidgets.h"
#include "ui/TrajectoryTab.h"
#include "ui/Vstup1.h"
#include "ui_Ladeni1.h"

namespace ferolka {

namespace {

enum StringColumn { FileColumn, FormatColumn, ShotsColumn, MeanColumn, MassColumn, ColumnCount };

} // namespace

void Tladeni::SetUpChronographTab() {
    ui_->chronoFitSecond->addItem(QStringLiteral("–"));
    for (int field = 0; field < InputFieldCount; ++field) {
        ui_->chronoFitInput->addItem(Q(InputLabel(field)));
        ui_->chronoFitSecond->addItem(Q(InputLabel(field)));
    }
    // The barrel's resistance is what a chronograph pins down least well from the drawings.
    ui_->chronoFitInput->setCurrentIndex(FindInputField("BarrelResistance"));
    ui_->chronoStrings->setColumnCount(ColumnCount);
    ui_->chronoStrings->setHorizontalHeaderLabels(
        {Q(Translate("Tladeni", "Soubor")), Q(Translate("Tladeni", "Formát")),
         Q(Translate("Tladeni", "Výstřelů")), Q(Translate("Tladeni", "Průměr [m/s]")),
         Q(Translate("Tladeni", "Střela [g]"))});
    ui_->chronoStrings->horizontalHeader()->setStretchLastSection(true);
    // Compact rows, and the figures' table as tall as its two rows, so that the strings and the
    // fit's table get the height.
    for (QTableWidget* table : {ui_->chronoStrings, ui_->chronoFigures, ui_->chronoResult}) {
        table->verticalHeader()->hide();
        table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    }
    ui_->chronoFigures->setFixedHeight(3 * (fontMetrics().height() + 6) +
                                       2 * ui_->chronoFigures->frameWidth() +
                                       ui_->chronoFigures->horizontalScrollBar()->sizeHint().height() + 4);
    ui_->chronoApply->setEnabled(false);

    connect(ui_->chronoOpen, &QPushButton::clicked, this, &Tladeni::ChronoOpenClick);
    connect(ui_->chronoRemove, &QPushButton::clicked, this, &Tladeni::ChronoRemoveClick);
    connect(ui_->chronoClear, &QPushButton::clicked, this, &Tladeni::ChronoClearClick);
    connect(ui_->chronoStrings, &QTableWidget::currentCellChanged, this, [this] { ShowChronoString(); });
    connect(ui_->chronoCalibrate, &QPushButton::clicked, this, &Tladeni::ChronoCalibrateClick);
    connect(ui_->chronoApply, &QPushButton::clicked, this, &Tladeni::ChronoApplyClick);
    connect(ui_->chronoSavePicture, &QPushButton::clicked, this,
            [this] { SavePicture(*ui_->chronoChart, TextToTranslate("Tladeni", "Chronograf")); });
    connect(ui_->chronoCopyTable, &QPushButton::clicked, this, [this] { CopyTable(ChronoRows()); });
    connect(ui_->chronoSaveCsv, &QPushButton::clicked, this,
            [this] { SaveCsv(ChronoRows(), TextToTranslate("Tladeni", "Chronograf")); });
}

void Tladeni::ChronoOpenClick() {
    RunHandler([this] {
        const QString path = dialogs_.AskOpenPath(
            this, Q(Translate("Tladeni", "Soubory z chronografu (*.csv *.txt)")) + QStringLiteral(";;") +
                      Q(Translate("Tladeni", "Všechny soubory (*)")));
        if (path.isEmpty()) return;
        const std::filesystem::path file = QStringToPath(path);
        ChronographReading reading = ReadChronographFile(file);
        if (!reading.Ok()) ShowErrorAndAbort(file.filename().string() + ": " + ChronographText(reading));

        LoadedString loaded{file.filename().string(), std::move(reading.String)};
        const ChronographFigures figures = Chronograph(loaded.String.Velocities);
        const int row = ui_->chronoStrings->rowCount();
        ui_->chronoStrings->insertRow(row);
        const auto cell = [&](int column, const std::string& text) {
            auto* item = new QTableWidgetItem(Q(text));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (column != FileColumn && column != FormatColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ui_->chronoStrings->setItem(row, column, item);
        };
        cell(FileColumn, loaded.Name);
        cell(FormatColumn, std::string(ChronographFormatText(loaded.String.Format)));
        cell(ShotsColumn, std::to_string(figures.Count));
        cell(MeanColumn, LocalNumber(figures.Mean, 2));
        // The mass from the file when it gives one, kept exact (a weight in grains has more
        // decimals than the box shows); the user may type it or correct it.
        auto* mass = new QDoubleSpinBox(ui_->chronoStrings);
        mass->setRange(0, 100);
        mass->setDecimals(4);
        mass->setSpecialValueText(Q(Translate("Tladeni", "neznámá")));
        mass->setValue(loaded.String.PelletMassG.value_or(0));
        mass->setAccessibleName(Q(FillIn(Translate("Tladeni", "Hmotnost střely [g]: %1"), {loaded.Name})));
        connect(mass, &QDoubleSpinBox::valueChanged, this, [this, mass](double grams) {
            const auto at = std::find(chronoMasses_.begin(), chronoMasses_.end(), mass);
            chronoMassesG_[at - chronoMasses_.begin()] = grams;
            ShowChronoString();
        });
        ui_->chronoStrings->setCellWidget(row, MassColumn, mass);
        ui_->chronoStrings->resizeColumnsToContents();

        chronoStrings_.push_back(std::move(loaded));
        chronoMasses_.push_back(mass);
        chronoMassesG_.push_back(chronoStrings_.back().String.PelletMassG.value_or(0));
        ui_->chronoStrings->setCurrentCell(row, FileColumn);
        ShowChronoString();
    });
}

void Tladeni::ChronoRemoveClick() {
    const int row = ui_->chronoStrings->currentRow();
    if (row < 0 || row >= static_cast<int>(chronoStrings_.size())) return;
    chronoStrings_.erase(chronoStrings_.begin() + row);
    chronoMasses_.erase(chronoMasses_.begin() + row);
    chronoMassesG_.erase(chronoMassesG_.begin() + row);
    ui_->chronoStrings->removeRow(row);
    ShowChronoString();
}

void Tladeni::ChronoClearClick() {
    chronoStrings_.clear();
    chronoMasses_.clear();
    chronoMassesG_.clear();
    ui_->chronoStrings->setRowCount(0);
    ShowChronoString();
}

void Tladeni::ShowChronoString() {
    std::vector<TrajectoryTab::String> strings;
    for (const LoadedString& loaded : chronoStrings_)
        strings.push_back({loaded.Name, loaded.String});
    trajectory_->SetStrings(std::move(strings));
    const int row = ui_->chronoStrings->currentRow();
    if (row < 0 || row >= static_cast<int>(chronoStrings_.size())) {
        ui_->chronoChart->Clear();
        FillTable(*ui_->chronoFigures, {});
        return;
    }
    const LoadedString& loaded = chronoStrings_[row];
    const ChronographFigures velocity = Chronograph(loaded.String.Velocities);
    const double mass = chronoMassesG_[row];
    const ChronographFigures energy = Chronograph(PelletEnergies(mass, loaded.String.Velocities));
    FillTable(*ui_->chronoFigures, ChronographRows(velocity, mass > 0 ? &energy : nullptr));
    const char separator = DecimalSeparator();
    // Drawn at the panel's size, its texts at the size they are read at.
    ui_->chronoChart->ShowDrawing(
        [picture = ChronographPictureOf(loaded.String, velocity, loaded.Name, separator),
         separator](QPainter& painter, QSize size) { DrawChronograph(painter, size, picture, separator); },
        QSize(360, 420));
}

void Tladeni::ChronoCalibrateClick() {
    RunHandler([this] {
        if (!base_) return;
        if (chronoStrings_.empty())
            ShowErrorAndAbort(Translate(
                "Tladeni", "Nejdřív otevřete aspoň jeden soubor z chronografu („Otevřít soubor…“)."));
        std::vector<int> fields = {ui_->chronoFitInput->currentIndex()};
        if (const int second = ui_->chronoFitSecond->currentIndex() - 1; second >= 0 && second != fields[0])
            fields.push_back(second);

        const std::vector<double>& masses = chronoMassesG_;
        std::vector<MeasuredString> measured;
        std::vector<CalibratedString> strings;
        for (std::size_t i = 0; i < chronoStrings_.size(); ++i) {
            if (masses[i] <= 0)
                ShowErrorAndAbort(
                    FillIn(Translate("Tladeni", "Hmotnost střely série %1 není známa: soubor ji "
                                                "neuvádí, zadejte ji v tabulce sérií."),
                           {chronoStrings_[i].Name}));
            const ChronographFigures figures = Chronograph(chronoStrings_[i].String.Velocities);
            measured.push_back({masses[i], figures.Mean});
            strings.push_back({chronoStrings_[i].Name, masses[i], figures, 0});
        }

        chronoFit_.reset();
        ui_->chronoApply->setEnabled(false);
        ui_->chronoFitted->setText(Q(Translate("Tladeni", "Počítá se…")));
        FillTable(*ui_->chronoResult, {});
        const WeaponInputs gun = base_->Inputs;
        chronoJob_.Start<CalibrationResult>(
            [gun, fields, measured](std::stop_token stop, const BackgroundJob::Post&) {
                return FitToStrings(gun, fields, measured, stop);
            },
            [this, fields, measured, strings](CalibrationResult result) mutable {
                ui_->chronoFitted->clear();
                RunHandler([&] {
                    std::vector<std::string> inputs, names;
                    for (int field : fields)
                        inputs.emplace_back(InputLabel(field));
                    for (const CalibratedString& string : strings)
                        names.push_back(string.Name);
                    if (result.Result != CalibrationResult::Outcome::Fitted)
                        ShowErrorAndAbort(CalibrationText(result, inputs, names, measured));
                    for (std::size_t i = 0; i < strings.size(); ++i)
                        strings[i].Predicted = result.Predicted[i];
                    chronoFit_ = ChronoFit{fields, result.Values, strings};
                    QStringList lines;
                    for (std::size_t k = 0; k < fields.size(); ++k)
                        lines << Q(inputs[k] + " = " + Local(ShortestRoundTrip(result.Values[k])));
                    ui_->chronoFitted->setText(lines.join(QLatin1Char('\n')));
                    FillTable(*ui_->chronoResult, CalibrationRows(strings));
                    ui_->chronoApply->setEnabled(true);
                });
            });
    });
}

void Tladeni::ChronoApplyClick() {
    RunHandler([this] {
        if (!chronoFit_) return;
        // The shortest texts that read back as the same numbers: "Výpočet" then gives the fitted gun.
        for (std::size_t k = 0; k < chronoFit_->Fields.size(); ++k)
            calculation_.SetFieldText(chronoFit_->Fields[k],
                                      Q(Local(ShortestRoundTrip(chronoFit_->Values[k]))));
    });
}

CellRows Tladeni::ChronoRows() const {
    // The chosen string's figures, then the fit's table when there is one.
    CellRows rows;
    const int row = ui_->chronoStrings->currentRow();
    if (row >= 0 && row < static_cast<int>(chronoStrings_.size())) {
        const std::vector<double>& velocities = chronoStrings_[row].String.Velocities;
        const double mass = chronoMassesG_[row];
        const ChronographFigures energy = Chronograph(PelletEnergies(mass, velocities));
        rows = ChronographRows(Chronograph(velocities), mass > 0 ? &energy : nullptr);
        rows[0][0] = TextCell(chronoStrings_[row].Name);
    }
    if (chronoFit_) {
        if (!rows.empty()) rows.push_back({});
        for (std::vector<Cell>& line : CalibrationRows(chronoFit_->Strings))
            rows.push_back(std::move(line));
    }
    return rows;
}

} // namespace ferolka

#include "ui/PelletDialog.h"

#include <algorithm>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frontend/PelletTexts.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"
#include "platform/qt/LocaleSeparator.h"
#include "ui/TableWidgets.h"

namespace ferolka {

PelletDialog::PelletDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PelletDialog"));
    setWindowTitle(Q(Translate("PelletDialog", "Střela z katalogu")));

    auto* label = new QLabel(Q(Translate("PelletDialog", "&Ráže:")), this);
    calibres_ = new QComboBox(this);
    calibres_->setObjectName(QStringLiteral("CalibreFilter"));
    calibres_->setAccessibleName(Q(Translate("PelletDialog", "Ráže")));
    label->setBuddy(calibres_);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(label);
    filterRow->addWidget(calibres_);
    filterRow->addStretch();

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("PelletTable"));
    table_->setAccessibleName(Q(Translate("PelletDialog", "Střely z katalogu")));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->setMinimumSize(720, 320);

    problems_ = new QLabel(this);
    problems_->setObjectName(QStringLiteral("CatalogueProblems"));
    problems_->setAccessibleName(Q(Translate("PelletDialog", "Chyby katalogu")));
    problems_->setWordWrap(true);
    problems_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    problems_->hide();

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addWidget(table_);
    layout->addWidget(problems_);
    layout->addWidget(buttons_);

    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(calibres_, &QComboBox::currentIndexChanged, this, &PelletDialog::ShowCalibre);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &PelletDialog::SelectionChanged);
    // A double click or Enter on a row chooses it at once.
    connect(table_, &QAbstractItemView::activated, this, &QDialog::accept);
}

void PelletDialog::SetCatalogue(PelletCatalogue catalogue) {
    catalogue_ = std::move(catalogue);
    const std::vector<double> calibres = PelletCalibres(catalogue_.Pellets);
    {
        const QSignalBlocker quiet(calibres_);
        calibres_->clear();
        calibres_->addItem(Q(Translate("PelletDialog", "Všechny ráže")));
        for (double calibre : calibres)
            calibres_->addItem(QString::fromStdString(ShortestRoundTrip(calibre, DecimalSeparator())) +
                                   QStringLiteral(" mm"),
                               calibre);
    }
    QStringList lines;
    for (const PelletProblem& problem : catalogue_.Problems)
        lines << QString::fromStdString(PelletProblemLine(problem)).toHtmlEscaped();
    problems_->setText(lines.join(QStringLiteral("<br>")));
    problems_->setVisible(!lines.isEmpty());
    ShowCalibre();
}

void PelletDialog::ShowCalibre() {
    const QVariant calibre = calibres_->currentData();
    shown_ = PelletsOfCalibre(catalogue_.Pellets,
                              calibre.isValid() ? std::optional<double>(calibre.toDouble()) : std::nullopt);
    const TextRows rows = CellTexts(PelletRows(shown_), DecimalSeparator());
    table_->clear();
    table_->setColumnCount(static_cast<int>(rows[0].size()));
    table_->setRowCount(static_cast<int>(shown_.size()));
    QStringList header;
    for (const std::string& title : rows[0])
        header << QString::fromStdString(title);
    table_->setHorizontalHeaderLabels(header);
    for (std::size_t r = 1; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const bool number = c >= 1 && c <= 4;
            auto* item = new QTableWidgetItem(QString::fromStdString(rows[r][c]));
            if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(static_cast<int>(r - 1), static_cast<int>(c), item);
        }
    table_->resizeColumnsToContents();
    SelectionChanged();
}

void PelletDialog::SelectionChanged() {
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(ChosenPellet().has_value());
}

std::optional<Pellet> PelletDialog::ChosenPellet() const {
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    const int row = selected.front()->row();
    if (row < 0 || row >= static_cast<int>(shown_.size())) return std::nullopt;
    return shown_[static_cast<std::size_t>(row)];
}

} // namespace ferolka

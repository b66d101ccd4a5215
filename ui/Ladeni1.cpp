#include "ui/Ladeni1.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QShowEvent>
#include <QUrl>

#include "analysis/BatchRunner.h"
#include "engine/InputFields.h"
#include "frontend/CommandBoundary.h"
#include "frontend/InputLabels.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/SessionBar.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"
#include "platform/TrimmedText.h"
#include "platform/qt/LocaleSeparator.h"
#include "platform/qt/PrintDialogs.h"
#include "ui/ChronographTab.h"
#include "ui/CompareTab.h"
#include "ui/EnergyCeiling.h"
#include "ui/NotebookSession.h"
#include "ui/SpreadTab.h"
#include "ui/SweepTab.h"
#include "ui/TableWidgets.h"
#include "ui/TargetTab.h"
#include "ui/TrajectoryTab.h"
#include "ui/TuningReport.h"
#include "ui/TuningSession.h"
#include "ui/Vstup1.h"
#include "ui/WindowCommand.h"
#include "ui_Ladeni1.h"

namespace ferolka {

namespace {

// The tabs in their order: each made with the session it works on.
struct TabKind {
    const char* Title; // Czech, context "Tladeni", with its shortcut
    TuningTab* (*Make)(TuningSession& session, FileDialogs& dialogs, QWidget* parent);
};
template <class Tab> TuningTab* Make(TuningSession& session, FileDialogs& dialogs, QWidget* parent) {
    if constexpr (std::is_constructible_v<Tab, TuningSession&, FileDialogs&, QWidget*>)
        return new Tab(session, dialogs, parent);
    else
        return new Tab(session, parent); // a tab that saves no files
}
constexpr TabKind TabKinds[] = {
    {TextToTranslate("Tladeni", "&Závislost"), Make<SweepTab>},
    {TextToTranslate("Tladeni", "&Cíl"), Make<TargetTab>},
    {TextToTranslate("Tladeni", "&Porovnání"), Make<CompareTab>},
    {TextToTranslate("Tladeni", "&Rozptyl"), Make<SpreadTab>},
    {TextToTranslate("Tladeni", "C&hronograf"), Make<ChronographTab>},
    {TextToTranslate("Tladeni", "&Dráha"), Make<TrajectoryTab>},
};

// The notebook a drag carries: one local *.ferolka file.
QString DraggedNotebook(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
    const QString path = urls.front().toLocalFile();
    return path.endsWith(QStringLiteral(".ferolka"), Qt::CaseInsensitive) ? path : QString();
}

} // namespace

Tladeni::Tladeni(Tvstup& calculation, FileDialogs& dialogs, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Tladeni>()), calculation_(calculation), dialogs_(dialogs),
      session_(std::make_unique<TuningSession>()), systemPrintDialogs_(std::make_unique<QtPrintDialogs>()),
      printDialogs_(systemPrintDialogs_.get()) {
    ui_->setupUi(this);
    setWindowFlag(Qt::Window);

    for (const LegalLimit& limit : LegalLimits())
        ui_->limit->addItem(Q(LegalLimitText(limit.Joules, DecimalSeparator())), limit.Joules);
    const auto chosenLimit = [this] {
        const QVariant joules = ui_->limit->currentData();
        return joules.isValid() ? joules.toDouble() : LegalLimits().front().Joules;
    };
    session_->SetLimit(chosenLimit());
    connect(ui_->limit, &QComboBox::currentIndexChanged, this,
            [this, chosenLimit] { session_->SetLimit(chosenLimit()); });
    connect(session_.get(), &TuningSession::LimitChanged, this, &Tladeni::ShowLimit);
    connect(ui_->takeFields, &QPushButton::clicked, this, &Tladeni::TakeFieldsClick);
    ShowEnergyCeiling(SavedEnergyCeiling()); // the gun's own once one is taken
    connect(session_.get(), &TuningSession::GunChanged, this, &Tladeni::ShowGun);
    connect(session_.get(), &TuningSession::InputsApplied, this, &Tladeni::WriteApplied);
    connect(&calculation_, &Tvstup::FieldsChanged, this, &Tladeni::ShowFieldsDiffer);
    connect(session_.get(), &TuningSession::ProgressChanged, this, [this](int done, int total) {
        ui_->progress->setMaximum(total);
        ui_->progress->setValue(done);
    });

    AddTabs();
    AddNotebookMenu();
    for (auto change : {&TuningSession::GunChanged, &TuningSession::LimitChanged,
                        &TuningSession::KeptShotsChanged, &TuningSession::StringsChanged})
        connect(session_.get(), change, document_.get(), &NotebookDocument::Changed);
    for (TuningTab* tab : tabs_)
        connect(tab, &TuningTab::SettingsChanged, document_.get(), &NotebookDocument::Changed);
    setAcceptDrops(true);
    ShowFieldsDiffer();
}

void Tladeni::AddTabs() {
    for (const TabKind& kind : TabKinds) {
        TuningTab* tab = kind.Make(*session_, dialogs_, ui_->tabs);
        ui_->tabs->addTab(tab, Q(Translate("Tladeni", kind.Title)));
        tabs_.push_back(tab);
    }
}

void Tladeni::AddNotebookMenu() {
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    QMenu* notebook = bar->addMenu(Q(Translate("Tladeni", "Sešit")));
    notebook->addAction(ui_->openNotebook);
    QMenu* recent = notebook->addMenu(Q(Translate("Tladeni", "Nedávné sešity")));
    notebook->addSeparator();
    notebook->addAction(ui_->saveNotebook);
    notebook->addAction(ui_->saveNotebookAs);
    notebook->addSeparator();
    notebook->addAction(ui_->printNotebookPdf);
    notebook->addAction(ui_->printNotebook);
    // The shortcuts wherever the focus is in the window, the menu closed.
    addActions({ui_->openNotebook, ui_->saveNotebook, ui_->saveNotebookAs, ui_->printNotebook});

    document_ = std::make_unique<NotebookDocument>(
        *this, dialogs_, *recent, [this] { return NotebookOf(Parts()); },
        [this](const Notebook& contents, const std::string& fileName) {
            TuningParts parts = Parts();
            ApplyNotebook(contents, parts, fileName);
        });
    connect(ui_->printNotebookPdf, &QAction::triggered, this, &Tladeni::PrintPdfClick);
    connect(ui_->printNotebook, &QAction::triggered, this, &Tladeni::PrintClick);
    connect(ui_->openNotebook, &QAction::triggered, document_.get(), &NotebookDocument::OpenClick);
    connect(ui_->saveNotebook, &QAction::triggered, document_.get(), &NotebookDocument::SaveClick);
    connect(ui_->saveNotebookAs, &QAction::triggered, document_.get(), &NotebookDocument::SaveAsClick);
}

Tladeni::~Tladeni() {
    // The tabs' jobs report to the session: they go while it is whole.
    for (TuningTab* tab : tabs_)
        delete tab;
}

void Tladeni::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    document_->Shown();
    // The gun a new session starts with: no change of the notebook.
    if (!session_->Gun() && !event->spontaneous()) document_->Quietly([this] { TakeFieldsClick(); });
}

void Tladeni::hideEvent(QHideEvent* event) {
    // Nobody looks at a hidden window's results.
    for (TuningTab* tab : tabs_)
        tab->StopWork();
    ui_->progress->setValue(0);
    QWidget::hideEvent(event);
}

void Tladeni::ShowLimit() {
    const double joules = session_->Limit();
    int index = ui_->limit->findData(joules);
    if (index < 0) {
        // A notebook's limit none of the list's: added to it.
        ui_->limit->addItem(Q(LegalLimitText(joules, DecimalSeparator())), joules);
        index = ui_->limit->count() - 1;
    }
    const QSignalBlocker block(ui_->limit);
    ui_->limit->setCurrentIndex(index);
}

void Tladeni::closeEvent(QCloseEvent* event) {
    if (!document_->MayDrop()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void Tladeni::dragEnterEvent(QDragEnterEvent* event) {
    if (!DraggedNotebook(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void Tladeni::dropEvent(QDropEvent* event) {
    const QString path = DraggedNotebook(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    // Opened once the drop is over, so that a message box does not hold up the program the file
    // was dragged from.
    QMetaObject::invokeMethod(
        this, [this, path] { RunInWindow(*this, [this, &path] { document_->Open(path); }); },
        Qt::QueuedConnection);
}

TuningParts Tladeni::Parts() {
    return {calculation_, *session_, tabs_, [this] { TakeFieldsClick(); }};
}

void Tladeni::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ModifiedChange) document_->MarkChanged();
    QWidget::changeEvent(event);
}

void Tladeni::PrintPdfClick() {
    RunInWindow(*this, [this] { SaveNotebookReportPdf(this, dialogs_, NotebookOf(Parts())); });
}

void Tladeni::PrintClick() {
    RunInWindow(*this, [this] { PrintNotebookReport(this, *printDialogs_, NotebookOf(Parts())); });
}

void Tladeni::TakeFieldsClick() {
    // The same conversion, in the same order and with the same messages, as "Výpočet".
    RunInWindow(*this, [this] {
        session_->SetGun(ConvertedGun(calculation_.WeaponName(), calculation_.ReadFields()));
    });
}

void Tladeni::ShowEnergyCeiling(double limitJ) {
    ui_->energyCeiling->setText(Q(EnergyCeilingText(limitJ, DecimalSeparator())));
}

void Tladeni::ShowGun() {
    if (const std::optional<TunedGun>& gun = session_->Gun()) {
        const QString text = Q(GunLine(*gun, DecimalSeparator()));
        ui_->baseGun->setText(text);
        ui_->baseGun->setToolTip(text);
        ShowEnergyCeiling(gun->Inputs.EnergyLimitJ);
    }
    ShowFieldsDiffer();
}

void Tladeni::ShowFieldsDiffer() {
    const FieldsComparison comparison = CompareFields(session_->Gun(), calculation_.WeaponName(),
                                                      calculation_.ReadFields(), DecimalSeparator());
    QStringList all;
    for (const std::string& difference : comparison.Differences)
        all << Q(difference);
    ui_->fieldsDiffer->setToolTip(all.isEmpty() ? Q(comparison.Text) : all.join(QLatin1Char('\n')));
    // In bold when the window does not compute what the calculation window shows; a style sheet,
    // as the calculation window's sets every font.
    ui_->fieldsDiffer->setStyleSheet(comparison.StandsOut ? QStringLiteral("font-weight: bold;") : QString());
    ui_->fieldsDiffer->setText(Q(comparison.Text));
}

void Tladeni::WriteApplied(const QList<int>& fields) {
    for (int field : fields)
        calculation_.SetFieldText(field, Q(session_->Gun()->Fields[field]));
}

} // namespace ferolka

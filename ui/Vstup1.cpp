#include "ui/Vstup1.h"

#include <QButtonGroup>

#include "engine/Calculation.h"
#include "files/FilePath.h"
#include "files/ParameterLoader.h"
#include "files/ReportWriter.h"
#include "platform/HandlerBoundary.h"
#include "platform/qt/FileDialogs.h"
#include "ui/LocaleSeparator.h"
#include "ui/Oprogramu1.h"
#include "ui/Prevody1.h"
#include "ui/ProgramState.h"
#include "ui/Pruzina1.h"
#include "ui/WindowPlacement.h"
#include "ui_Vstup1.h"

namespace ferolka {

Tvstup::Tvstup(ProgramState& state, FileDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::Tvstup>()), state_(state), dialogs_(dialogs) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Shown over the start window, which takes no input meanwhile.
    setWindowModality(Qt::ApplicationModal);

    fields_ = {ui_->Edit1,  ui_->Edit2,  ui_->Edit3,  ui_->Edit4,  ui_->Edit5,  ui_->Edit6,
               ui_->Edit7,  ui_->Edit8,  ui_->Edit9,  ui_->Edit10, ui_->Edit11, ui_->Edit12,
               ui_->Edit13, ui_->Edit14, ui_->Edit15, ui_->Edit16};

    radioGroup1Items_ = new QButtonGroup(this);
    const std::array yItems = {ui_->RadioGroup1Item0, ui_->RadioGroup1Item1, ui_->RadioGroup1Item2,
                               ui_->RadioGroup1Item3, ui_->RadioGroup1Item4, ui_->RadioGroup1Item5};
    for (int i = 0; i < static_cast<int>(yItems.size()); ++i)
        radioGroup1Items_->addButton(yItems[i], i);
    radioGroup2Items_ = new QButtonGroup(this);
    radioGroup2Items_->addButton(ui_->RadioGroup2Item0, 0);
    radioGroup2Items_->addButton(ui_->RadioGroup2Item1, 1);

    // The summary lines just fit the memo's width with a narrow margin; a line that does not
    // (the separator) is cut at the edge rather than wrapped.
    ui_->Memo1->document()->setDocumentMargin(2);

    // The graph's bitmap starts white at the image's size.
    QImage& picture = ui_->Graf0->Picture();
    picture = QImage(ui_->Graf0->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);

    FixAndCentre(*this);

    connect(ui_->Button1, &QPushButton::clicked, this, &Tvstup::Button1Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &Tvstup::Button2Click);
    connect(ui_->Button3, &QPushButton::clicked, this, &Tvstup::Button3Click);
    connect(ui_->Button7, &QPushButton::clicked, this, &Tvstup::Button7Click);
    // A group reacts when its choice changes, not when the chosen item is clicked again.
    connect(radioGroup1Items_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) RunHandler([this] { RadioGroup1Click(); });
    });
    connect(radioGroup2Items_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) RunHandler([this] { RadioGroup2Click(); });
    });
    connect(ui_->Npovda1, &QAction::triggered, this, &Tvstup::Npovda1Click);
    connect(ui_->Vpoetpruiny1, &QAction::triggered, this, &Tvstup::Vpoetpruiny1Click);
    connect(ui_->Oprogramu1, &QAction::triggered, this, &Tvstup::Oprogramu1Click);
}

Tvstup::~Tvstup() = default;

void Tvstup::SetMenuWindows(Toprogramu* oprogramu, Tprevody* prevody, Tpruzina* pruzina) {
    oprogramu_ = oprogramu;
    prevody_ = prevody;
    pruzina_ = pruzina;
}

FieldTexts Tvstup::ReadFields() const {
    FieldTexts texts;
    for (size_t i = 0; i < fields_.size(); ++i)
        texts[i] = fields_[i]->text().toStdString();
    return texts;
}

void Tvstup::Button1Click() {
    RunHandler([this] {
        const QString path = dialogs_.AskOpenPath(this);
        if (path.isEmpty()) return;
        const LoadedParameters loaded = LoadParameters(QStringToPath(path), DecimalSeparator());
        ui_->Edit33->setText(QString::fromStdString(loaded.Name));
        for (size_t i = 0; i < fields_.size(); ++i)
            fields_[i]->setText(QString::fromStdString(loaded.Fields[i]));
    });
}

void Tvstup::Button2Click() {
    RunHandler([this] { ui_->Memo1->clear(); });
}

void Tvstup::Button3Click() {
    RunHandler([this] {
        const SummaryLines lines = Calculate(ReadFields(), DecimalSeparator(), state_.Parameters,
                                             state_.History, state_.Summary, [this] { RadioGroup1Click(); });
        for (const std::string& line : lines)
            ui_->Memo1->appendPlainText(QString::fromStdString(line));
        ui_->Button7->setEnabled(true);
    });
}

void Tvstup::Button7Click() {
    RunHandler([this] {
        const QString path = dialogs_.AskSavePath(this);
        if (path.isEmpty()) return;
        SaveReport(QStringToPath(path), ui_->Edit33->text().toStdString(), ReadFields(), DecimalSeparator(),
                   state_.Summary, MuzzleVelocity(state_.History));
    });
}

void Tvstup::RadioGroup1Click() {
    // The plot of the chosen history pair hooks in here. It runs inside the calling command's
    // RunHandler (the calculate command's or the radio group's), so a failure ends that command.
}

void Tvstup::RadioGroup2Click() {
    RadioGroup1Click();
}

void Tvstup::Npovda1Click() {
    RunHandler([this] {
        if (prevody_) ShowInFront(*prevody_);
    });
}

void Tvstup::Vpoetpruiny1Click() {
    RunHandler([this] {
        if (pruzina_) ShowInFront(*pruzina_);
    });
}

void Tvstup::Oprogramu1Click() {
    RunHandler([this] {
        if (oprogramu_) ShowInFront(*oprogramu_);
    });
}

} // namespace ferolka

#include "ui/Pruzina1.h"

#include "frontend/CommandBoundary.h"
#include "frontend/SpringForce.h"
#include "platform/NumberText.h"
#include "platform/qt/LocaleSeparator.h"
#include "ui/AccessibleNames.h"
#include "ui/WindowPlacement.h"
#include "ui_Pruzina1.h"

namespace ferolka {

namespace {

double FieldValue(const QLineEdit* field, char separator) {
    return RequireNumber(field->text().toStdString(), separator);
}

} // namespace

Tpruzina::Tpruzina(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::Tpruzina>()) {
    ui_->setupUi(this);
    NameFieldsByTheirLabels(*this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FixAndCentre(*this);
    CloseOnEscape(*this);
    connect(ui_->Button1, &QPushButton::clicked, this, &Tpruzina::Button1Click);
    FormCreate();
}

Tpruzina::~Tpruzina() = default;

std::array<QLineEdit*, 5> Tpruzina::Fields() const {
    return {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5};
}

void Tpruzina::FormCreate() {
    RunHandler([this] {
        const char separator = DecimalSeparator();
        for (int i = 0; i < int(SpringStartValues.size()); ++i)
            Fields()[i]->setText(QString::fromStdString(FloatToStr(SpringStartValues[i], separator)));
    });
}

void Tpruzina::Button1Click() {
    RunHandler([this] {
        const char separator = DecimalSeparator();
        const std::array<QLineEdit*, 5> fields = Fields();
        const double wire = FieldValue(fields[0], separator);
        const double outerDiameter = FieldValue(fields[1], separator);
        const double coils = FieldValue(fields[2], separator);
        const double compression = FieldValue(fields[3], separator);
        const double modulus = FieldValue(fields[4], separator);
        const double force = SpringForceNewtons(wire, outerDiameter, coils, compression, modulus);
        ui_->Edit6->setText(QString::fromStdString(FloatToStr(force, separator)));
    });
}

} // namespace ferolka

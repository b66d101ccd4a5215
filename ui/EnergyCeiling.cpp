#include "ui/EnergyCeiling.h"

#include <QInputDialog>
#include <QLocale>
#include <QSettings>

#include "engine/ShotLimits.h"
#include "frontend/EnergyCeiling.h"
#include "frontend/Translation.h"
#include "platform/qt/LocaleSeparator.h"

namespace ferolka {

namespace {

const QString CeilingKey = QStringLiteral("energyLimitJ");

} // namespace

double SavedEnergyCeiling() {
    bool ok = false;
    const double saved = QSettings().value(CeilingKey).toDouble(&ok);
    return ok ? UsableEnergyCeiling(saved) : MaxPelletEnergy;
}

void SaveEnergyCeiling(double limitJ) {
    if (IsAllowedEnergyCeiling(limitJ)) QSettings().setValue(CeilingKey, limitJ);
}

QInputDialog* NewEnergyCeilingDialog(QWidget* parent) {
    auto* dialog = new QInputDialog(parent);
    dialog->setInputMode(QInputDialog::DoubleInput);
    dialog->setWindowTitle(QString::fromStdString(std::string(Translate("Tvstup", "Limit energie"))));
    dialog->setLabelText(QString::fromStdString(std::string(Translate(
        "Tvstup",
        "Výstřel, při kterém energie střely v hlavni přesáhne limit, skončí hlášením.\nLimit [J]:"))));
    dialog->setDoubleRange(LeastEnergyCeilingJ, MostEnergyLimit);
    dialog->setDoubleDecimals(2);
    dialog->setDoubleStep(1);
    // The spin box reads and writes the decimal separator the fields take.
    QLocale locale = DecimalSeparator() == ',' ? QLocale(QLocale::Czech) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    dialog->setLocale(locale);
    dialog->setDoubleValue(SavedEnergyCeiling());
    return dialog;
}

} // namespace ferolka

#include "ui/Prevody1.h"

#include <QBitmap>
#include <QPixmap>

#include "frontend/CommandBoundary.h"
#include "frontend/Translation.h"
#include "frontend/UnitConversion.h"
#include "platform/qt/LocaleSeparator.h"
#include "ui/AccessibleNames.h"
#include "ui/TableWidgets.h"
#include "ui/WindowPlacement.h"
#include "ui_Prevody1.h"

namespace ferolka {

namespace {

// A button glyph: a red arrow drawn on white, where white is transparent so that only the
// arrow shows on the button face.
QIcon Glyph(const QString& file) {
    QPixmap picture(file);
    picture.setMask(picture.createMaskFromColor(Qt::white));
    return QIcon(picture);
}

} // namespace

Tprevody::Tprevody(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::Tprevody>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FixAndCentre(*this);
    CloseOnEscape(*this);

    pairs_ = {{
        {ui_->Edit1, ui_->Edit2, ui_->BitBtn2, ui_->BitBtn1},
        {ui_->Edit3, ui_->Edit4, ui_->BitBtn3, ui_->BitBtn4},
        {ui_->Edit5, ui_->Edit6, ui_->BitBtn5, ui_->BitBtn6},
        {ui_->Edit7, ui_->Edit8, ui_->BitBtn7, ui_->BitBtn8},
        {ui_->Edit9, ui_->Edit10, ui_->BitBtn9, ui_->BitBtn10},
        {ui_->Edit11, ui_->Edit12, ui_->BitBtn11, ui_->BitBtn12},
    }};
    const QIcon down = Glyph(QStringLiteral(":/pictures/arrow-down.png"));
    const QIcon up = Glyph(QStringLiteral(":/pictures/arrow-up.png"));
    // The arrows have no text: a screen reader says what each converts.
    const auto arrowName = [](const char* from, const char* to) {
        return Q(Translate("Tprevody", "Převést %1 na %2"))
            .arg(QString::fromUtf8(from), QString::fromUtf8(to));
    };
    for (int i = 0; i < int(pairs_.size()); ++i) {
        const PairWidgets& widgets = pairs_[i];
        const UnitPair& units = UnitPairs[i];
        widgets.Down->setIcon(down);
        widgets.Up->setIcon(up);
        widgets.Down->setAccessibleName(arrowName(units.Metric, units.Imperial));
        widgets.Up->setAccessibleName(arrowName(units.Imperial, units.Metric));
        connect(widgets.Down, &QPushButton::clicked, this, [this, i] { Convert(i, true); });
        connect(widgets.Up, &QPushButton::clicked, this, [this, i] { Convert(i, false); });
        // Enter in a field converts it into the other field of its pair, as its arrow does.
        connect(widgets.Metric, &QLineEdit::returnPressed, widgets.Down, &QPushButton::click);
        connect(widgets.Imperial, &QLineEdit::returnPressed, widgets.Up, &QPushButton::click);
    }
    NameFieldsByTheirLabels(*this);
}

Tprevody::~Tprevody() = default;

void Tprevody::Convert(int pair, bool down) {
    const PairWidgets& widgets = pairs_[pair];
    const UnitPair& units = UnitPairs[pair];
    const QLineEdit* source = down ? widgets.Metric : widgets.Imperial;
    QLineEdit* target = down ? widgets.Imperial : widgets.Metric;
    RunHandler([&] {
        const std::string result = ConvertUnitText(source->text().toStdString(),
                                                   down ? units.MetricToImperial : units.ImperialToMetric,
                                                   units.Decimals, DecimalSeparator());
        target->setText(QString::fromStdString(result));
    });
}

} // namespace ferolka

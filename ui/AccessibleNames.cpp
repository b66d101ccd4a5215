#include "ui/AccessibleNames.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>

namespace ferolka {

namespace {

bool OnTheSameRow(const QWidget& a, const QWidget& b) {
    return std::abs(a.geometry().center().y() - b.geometry().center().y()) <= 8;
}

} // namespace

void NameFieldsByTheirLabels(QWidget& window) {
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        if (!field->accessibleName().isEmpty()) continue;
        QWidget* parent = field->parentWidget();
        const QList<QLabel*> labels = parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        QLabel* caption = nullptr;
        QLabel* unit = nullptr;
        for (QLabel* label : labels) {
            if (!OnTheSameRow(*label, *field)) continue;
            const bool left = label->geometry().right() <= field->geometry().left();
            if (left && label->text().endsWith(QLatin1Char(':')) &&
                (!caption || label->geometry().right() > caption->geometry().right()))
                caption = label;
            if (!left && (!unit || label->geometry().left() < unit->geometry().left())) unit = label;
        }
        if (caption) {
            QString name = caption->text();
            name.chop(1);
            field->setAccessibleName(name.trimmed());
            caption->setBuddy(field);
        } else if (auto* group = qobject_cast<QGroupBox*>(parent); group && unit) {
            field->setAccessibleName(group->title() + QStringLiteral(" [") + unit->text() + QLatin1Char(']'));
        }
    }
}

} // namespace ferolka

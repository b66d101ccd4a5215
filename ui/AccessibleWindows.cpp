#include "ui/AccessibleWindows.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace ferolka {

namespace {

// Qt's own interface for a plain widget, whose role follows what the widget is now: a widget
// made a window after its interface was first asked for (the tuning window gets its window flag
// in its constructor) still answers as one.
class PlainWidgetInterface final : public QAccessibleWidget {
  public:
    explicit PlainWidgetInterface(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override {
        const QWidget* w = widget();
        if (!w->isWindow()) return QAccessibleWidget::role();
        switch (w->windowType()) {
        case Qt::Window:
            return QAccessible::Window;
        case Qt::Dialog:
            return QAccessible::Dialog;
        default:
            return QAccessibleWidget::role();
        }
    }
};

// Asked for each class of a widget from the most derived one up, before Qt's own factory; a Qt
// class with an interface of its own (a line edit, a main window, a dialog) is answered before the
// search reaches QWidget, where Qt's factory would give the plain interface this one extends.
QAccessibleInterface* PlainWidgetFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType()) return nullptr;
    return new PlainWidgetInterface(static_cast<QWidget*>(object));
}

} // namespace

void PresentWindowsAsWindows() {
    // Qt asks the factory installed last first; removing it first keeps one copy.
    QAccessible::removeFactory(&PlainWidgetFactory);
    QAccessible::installFactory(&PlainWidgetFactory);
}

} // namespace ferolka

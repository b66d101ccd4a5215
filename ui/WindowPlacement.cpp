#include "ui/WindowPlacement.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace ferolka {

void FixAndCentre(QWidget& window) {
    if (window.layout()) {
        window.layout()->activate();
        window.adjustSize();
    }
    window.setFixedSize(window.size());
    if (const QScreen* screen = window.screen()) {
        const QRect area = screen->availableGeometry();
        window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
    }
}

void ShowInFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace ferolka

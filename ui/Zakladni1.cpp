/*
 * Button2 and the window's close box both end in closeEvent, where mayClose_ can refuse; Closed is
 * emitted only once the close is accepted. Button1 does nothing until a calculation window has
 * been set.
 */
#include "ui/Zakladni1.h"

#include <QCloseEvent>

#include "frontend/CommandBoundary.h"
#include "ui/Vstup1.h"
#include "ui/WindowPlacement.h"
#include "ui_Zakladni1.h"

namespace ferolka {

Tzakladni::Tzakladni(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::Tzakladni>()) {
    ui_->setupUi(this);
    // CustomizeWindowHint turns off the default title-bar hints, so each one wanted is listed;
    // maximize is not among them.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    FixAndCentre(*this);
    connect(ui_->Button1, &QPushButton::clicked, this, &Tzakladni::Button1Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &Tzakladni::Button2Click);
}

Tzakladni::~Tzakladni() = default;

void Tzakladni::closeEvent(QCloseEvent* event) {
    if (mayClose_ && !mayClose_()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    if (event->isAccepted()) emit Closed();
}

void Tzakladni::Button1Click() {
    RunHandler([this] {
        if (vstup_) ShowInFront(*vstup_);
    });
}

void Tzakladni::Button2Click() {
    RunHandler([this] { close(); });
}

} // namespace ferolka

#include "platform/qt/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ferolka {

void MessageBoxPresenter::ShowMessage(const std::string& text) {
    // Over the window the user was working in (a side calculator included), else over the modal one.
    QWidget* parent = QApplication::activeWindow();
    if (!parent) parent = QApplication::activeModalWidget();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ferolka"), QString::fromStdString(text),
                    QMessageBox::Ok, parent);
    box.exec();
}

std::size_t MessageBoxPresenter::Ask(const std::string& text, const std::vector<std::string>& buttons,
                                     std::size_t unattended) {
    if (buttons.empty()) return unattended;
    QWidget* parent = QApplication::activeWindow();
    if (!parent) parent = QApplication::activeModalWidget();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Ferolka"), QString::fromStdString(text),
                    QMessageBox::NoButton, parent);
    std::vector<QPushButton*> pressed;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        pressed.push_back(box.addButton(QString::fromStdString(buttons[i]),
                                        i + 1 == buttons.size() ? QMessageBox::RejectRole
                                        : i == 0                ? QMessageBox::AcceptRole
                                                                : QMessageBox::DestructiveRole));
    box.setDefaultButton(pressed.front());
    box.setEscapeButton(pressed.back());
    box.exec();
    for (std::size_t i = 0; i < pressed.size(); ++i)
        if (box.clickedButton() == pressed[i]) return i;
    return buttons.size() - 1;
}

} // namespace ferolka

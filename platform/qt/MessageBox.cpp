#include "platform/qt/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace ferolka {

void MessageBoxPresenter::ShowMessage(const std::string& text) {
    // Over the window the user was working in (a side calculator included), else over the modal one.
    QWidget* parent = QApplication::activeWindow();
    if (!parent) parent = QApplication::activeModalWidget();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ferolka"), QString::fromStdString(text),
                    QMessageBox::Ok, parent);
    box.exec();
}

} // namespace ferolka

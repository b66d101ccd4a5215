#include "platform/qt/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace ferolka {

void MessageBoxPresenter::ShowMessage(const std::string& text) {
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent) parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ferolka"), QString::fromStdString(text),
                    QMessageBox::Ok, parent);
    box.exec();
}

} // namespace ferolka

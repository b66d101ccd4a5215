#include "platform/qt/PrintDialogs.h"

#include <QPrintDialog>
#include <QPrinter>

namespace ferolka {

bool QtPrintDialogs::AskPrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace ferolka

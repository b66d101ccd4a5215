#pragma once
// A print dialog for tests: answers by pointing the printer at a PDF file, or cancels when there
// is none.

#include <QPrinter>
#include <QString>

#include "platform/qt/PrintDialogs.h"

namespace ferolka::test {

class PdfPrintDialogs : public PrintDialogs {
  public:
    bool AskPrinter(QWidget*, QPrinter& printer) override {
        ++Asked;
        if (OutputFile.isEmpty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(OutputFile);
        return true;
    }
    QString OutputFile;
    int Asked = 0;
};

} // namespace ferolka::test

#pragma once
// The system's print dialog, behind an interface so that tests can answer it without a blocking
// dialog (for example by pointing the printer at a PDF file).

class QPrinter;
class QWidget;

namespace ferolka {

class PrintDialogs {
  public:
    virtual ~PrintDialogs() = default;

    // Lets the user choose and set up printer; false when the user cancelled.
    virtual bool AskPrinter(QWidget* parent, QPrinter& printer) = 0;
};

class QtPrintDialogs final : public PrintDialogs {
  public:
    bool AskPrinter(QWidget* parent, QPrinter& printer) override;
};

} // namespace ferolka

#pragma once
// The tuning window's printable report: the window's state as a notebook, printed as
// `ferolka-cli report` prints the saved notebook (frontend/GunReport builds the document for both,
// graph/ReportPictures paints its pictures, graph/ReportPages lays it out), with the numbers in the
// window's locale.

class QWidget;

namespace ferolka {

class FileDialogs;
class PrintDialogs;
struct Notebook;

// "Tisk do PDF…": asks for the file (proposing "Sešit.pdf") and writes the PDF atomically; a shot
// that ends with a message or a failed write ends the command with its message.
void SaveNotebookReportPdf(QWidget* owner, FileDialogs& dialogs, const Notebook& notebook);

// "Tisk…": the same pages to the printer the print dialog sets up.
void PrintNotebookReport(QWidget* owner, PrintDialogs& dialogs, const Notebook& notebook);

} // namespace ferolka

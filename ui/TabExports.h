#pragma once
// What the tabs of the tuning window share to export their results: a table as CSV (copied or
// saved) and a picture saved as PNG, each through the file dialog seam.

#include <functional>
#include <string>

#include <QImage>

#include "frontend/TableCells.h"

class QPushButton;
class QWidget;

namespace ferolka {

class ChartView;
class FileDialogs;

// The table as CSV with the decimal point, as the files and the command line write it.
std::string TableCsv(const CellRows& rows);

// The table's CSV onto the clipboard.
void CopyTableCsv(const CellRows& rows);

// Asks for a file (name: the offered name without ".csv", translated) and writes the table's CSV
// there; a failed write ends the command with its message.
void SaveTableCsv(QWidget* parent, FileDialogs& dialogs, const CellRows& rows, const std::string& name);

// The chart as a picture: at its size on the screen, at least 640 × 420.
QImage ChartPicture(const ChartView& chart);

// Asks for a file (name without ".png", translated) and writes the picture there as PNG.
void SavePicturePng(QWidget* parent, FileDialogs& dialogs, const QImage& picture, const std::string& name);

// The export buttons of a tab: Picture saves the chart as a PNG, Copy puts the table on the
// clipboard as CSV and Csv saves it (the CSV the command line writes, with the decimal point).
struct ExportButtons {
    QPushButton* Picture;
    QPushButton* Copy;
    QPushButton* Csv;
};
// Connects the tab's export buttons; rows gives the table at the click, name (Czech, context
// "Tladeni") names the offered files.
void ConnectExports(QWidget* tab, FileDialogs& dialogs, const ChartView& chart, const ExportButtons& buttons,
                    std::function<CellRows()> rows, const char* name);

} // namespace ferolka

#include "ui/TabExports.h"

#include <QApplication>
#include <QClipboard>

#include "files/AtomicFile.h"
#include "files/FilePath.h"
#include "frontend/CommandBoundary.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/TextCells.h"
#include "frontend/Translation.h"
#include "graph/ChartView.h"
#include "graph/PlotImage.h"
#include "platform/qt/FileDialogs.h"
#include "ui/TableWidgets.h"

namespace ferolka {

std::string TableCsv(const CellRows& rows) {
    std::string csv;
    for (const std::vector<std::string>& row : CellTexts(rows, '.')) {
        for (size_t i = 0; i < row.size(); ++i)
            csv += (i ? "," : "") + CsvCell(row[i]);
        csv += '\n';
    }
    return csv;
}

void CopyTableCsv(const CellRows& rows) {
    QApplication::clipboard()->setText(QString::fromStdString(TableCsv(rows)));
}

void SaveTableCsv(QWidget* parent, FileDialogs& dialogs, const CellRows& rows, const std::string& name) {
    RunHandler([&] {
        const QString path =
            dialogs.AskExportPath(parent, Q(name) + QStringLiteral(".csv"),
                                  Q(Translate("Tladeni", "Tabulky CSV (*.csv)")), QStringLiteral("csv"));
        if (path.isEmpty()) return;
        if (!WriteFileAtomically(QStringToPath(path), TableCsv(rows)))
            ShowErrorAndAbort(CatalogueText(ReportNotSavedText));
    });
}

QImage ChartPicture(const ChartView& chart) {
    return chart.Render(chart.size().expandedTo(QSize(640, 420)));
}

void SavePicturePng(QWidget* parent, FileDialogs& dialogs, const QImage& picture, const std::string& name) {
    RunHandler([&] {
        const QString path =
            dialogs.AskExportPath(parent, Q(name) + QStringLiteral(".png"),
                                  Q(Translate("Tladeni", "Obrázky PNG (*.png)")), QStringLiteral("png"));
        if (path.isEmpty()) return;
        if (!WriteFileAtomically(QStringToPath(path), PngBytes(picture)))
            ShowErrorAndAbort(CatalogueText(ReportNotSavedText));
    });
}

} // namespace ferolka

#pragma once
// The PDF tools of poppler-utils and qpdf, run on a written file: its text as pdftotext finds it,
// a page rendered to an image, and qpdf's structural check.

#include <algorithm>

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

namespace ferolka::test {

struct ToolRun {
    int ExitCode = -1;
    QString Output; // standard output and error
};

inline ToolRun RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// The PDF's text, its lines in reading order (pdftotext -layout), or "" when it could not be read.
inline QString PdfText(const QString& pdf) {
    const ToolRun run =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    return run.ExitCode == 0 ? run.Output : QString();
}

// The first page at dpi dots per inch (pdftoppm), null when it could not be rendered.
inline QImage PdfFirstPage(const QString& pdf, int dpi) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    const ToolRun run = RunTool(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                 QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                                 QStringLiteral("-l"), QStringLiteral("1"), pdf, prefix});
    return run.ExitCode == 0 ? QImage(prefix + QStringLiteral(".png")) : QImage();
}

// The box around the red pixels of a rendered page (the shot's curve), empty when there are
// fewer than 100 of them.
inline QRect RedCurveBox(const QImage& page) {
    int red = 0, left = page.width(), right = -1, top = page.height(), bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 90 && c.blue() < 90) {
                ++red;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    return red > 100 ? QRect(QPoint(left, top), QPoint(right, bottom)) : QRect();
}

// qpdf --check: exit code 0 when the file's structure is sound.
inline ToolRun QpdfCheck(const QString& pdf) {
    return RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
}

} // namespace ferolka::test

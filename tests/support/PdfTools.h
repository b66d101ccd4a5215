#pragma once
// The PDF tools of poppler-utils and qpdf, run on a written file: its text as pdftotext finds it,
// a page rendered to an image, and qpdf's structural check.

#include <QImage>
#include <QProcess>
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

// qpdf --check: exit code 0 when the file's structure is sound.
inline ToolRun QpdfCheck(const QString& pdf) {
    return RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
}

} // namespace ferolka::test

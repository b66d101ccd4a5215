#include "platform/qt/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace ferolka {

namespace {

QString Chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString QtFileDialogs::AskSavePath(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Textové soubory (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setDirectory(folder_.isEmpty() ? QDir::currentPath() : folder_);
    dialog.selectFile(QStringLiteral("Výstup.txt"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    return Remember(Chosen(dialog));
}

QString QtFileDialogs::AskOpenPath(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(folder_.isEmpty() ? QDir::currentPath() : folder_);
    return Remember(Chosen(dialog));
}

QString QtFileDialogs::Remember(const QString& path) {
    if (!path.isEmpty()) folder_ = QFileInfo(path).absolutePath();
    return path;
}

} // namespace ferolka

#include "platform/qt/FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace ferolka {

namespace {

const QString FolderKey = QStringLiteral("FileDialogs/Folder");

QString StartFolder() {
    const QString folder = QSettings().value(FolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::currentPath();
}

// The chosen path, or an empty one when the user cancelled; a chosen file's folder is remembered.
QString Chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().constFirst();
    QSettings().setValue(FolderKey, QFileInfo(path).absolutePath());
    return path;
}

} // namespace

QString QtFileDialogs::AskSavePath(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QCoreApplication::translate("FileDialogs", "Textové soubory (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setDirectory(StartFolder());
    dialog.selectFile(QCoreApplication::translate("FileDialogs", "Výstup.txt"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    return Chosen(dialog);
}

QString QtFileDialogs::AskOpenPath(QWidget* parent, const QString& filters) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!filters.isEmpty()) dialog.setNameFilter(filters);
    dialog.setDirectory(StartFolder());
    return Chosen(dialog);
}

QString QtFileDialogs::AskExportPath(QWidget* parent, const QString& proposedName, const QString& filter,
                                     const QString& suffix) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(StartFolder());
    dialog.selectFile(proposedName);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    return Chosen(dialog);
}

} // namespace ferolka

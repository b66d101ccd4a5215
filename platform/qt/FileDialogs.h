#pragma once
// The file dialogs of the calculation window, behind an interface so that tests can answer them
// without a blocking dialog. Paths are full paths; an empty path means the user cancelled.

#include <QString>

class QWidget;

namespace ferolka {

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;

    // The report to write: proposes "Výstup.txt", lists "Textové soubory (*.txt)", adds ".txt"
    // to a name typed without an extension and asks before an existing file is replaced.
    virtual QString AskSavePath(QWidget* parent) = 0;

    // A file to read: filters lists the kinds of file offered, the first chosen, separated by ";;"
    // ("Tabulky CSV (*.csv);;Všechny soubory (*)"); without filters every file is listed.
    virtual QString AskOpenPath(QWidget* parent, const QString& filters = {}) = 0;

    // A picture or a table to write: proposes proposedName, lists filter ("Obrázky PNG (*.png)"),
    // adds suffix to a name typed without an extension and asks before replacing a file.
    virtual QString AskExportPath(QWidget* parent, const QString& proposedName, const QString& filter,
                                  const QString& suffix) = 0;
};

// The program's dialogs. Each opens in the folder of the file chosen last, in this run or an
// earlier one (the working folder at first, or when that folder is gone), so a user who saved a
// report finds it again when loading. The folder is kept in the application's QSettings, whose
// names main sets.
class QtFileDialogs final : public FileDialogs {
  public:
    QString AskSavePath(QWidget* parent) override;
    QString AskOpenPath(QWidget* parent, const QString& filters = {}) override;
    QString AskExportPath(QWidget* parent, const QString& proposedName, const QString& filter,
                          const QString& suffix) override;
};

} // namespace ferolka

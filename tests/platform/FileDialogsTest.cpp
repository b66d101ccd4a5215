// The program's real file dialogs: each opens in the folder chosen last, which outlives the run
// (QSettings), and falls back to the working folder. The dialogs are answered by a timer.

#include <functional>
#include <ostream>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/qt/FileDialogs.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace ferolka::test {
namespace {

class RealFileDialogs : public testing::Test {
  protected:
    RealFileDialogs() {
        QApplication::setOrganizationName(QStringLiteral("Ferolka"));
        QApplication::setApplicationName(QStringLiteral("Ferolka"));
        QSettings().clear();
    }

    QString Folder(const char* name) {
        const QString path = scratch_.filePath(QString::fromUtf8(name));
        QDir().mkpath(path);
        return path;
    }

    // Opens the dialog, notes the folder it shows and answers with file (empty: cancel).
    QString Answer(const std::function<QString(QtFileDialogs&)>& ask, const QString& file, QString& shown) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = dialog->directory().absolutePath();
            if (file.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(file);
                QMetaObject::invokeMethod(dialog, "accept"); // as the dialog's own button does
            }
        });
        QtFileDialogs dialogs; // a new one each time, as in a new run of the program
        return ask(dialogs);
    }

    static QString Open(QtFileDialogs& d) { return d.AskOpenPath(nullptr); }
    static QString Save(QtFileDialogs& d) { return d.AskSavePath(nullptr); }

    QTemporaryDir scratch_;
};

TEST_F(RealFileDialogs, SettingsOfTheTestsStayOutOfTheUsersFolder) {
    const QString scratch = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(scratch.isEmpty());
    EXPECT_TRUE(QSettings().fileName().startsWith(scratch + QLatin1Char('/')))
        << QSettings().fileName().toStdString();
}

TEST_F(RealFileDialogs, EachDialogStartsInTheFolderChosenLastEvenInALaterRun) {
    const QString reports = Folder("Zprávy pušek");
    const QString other = Folder("jiné");
    QFile existing(reports + QStringLiteral("/stará.txt"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QString shown;

    // At first: the working folder.
    EXPECT_EQ(Answer(Open, existing.fileName(), shown), existing.fileName());
    EXPECT_EQ(shown, QDir::currentPath());

    // The folder of the file opened last, for the save dialog too; kept on disk.
    const QString saved = Answer(Save, other + QStringLiteral("/nová.txt"), shown);
    EXPECT_EQ(shown, reports);
    EXPECT_EQ(saved, other + QStringLiteral("/nová.txt"));
    QSettings onDisk(QSettings().fileName(), QSettings::IniFormat);
    EXPECT_EQ(onDisk.value(QStringLiteral("FileDialogs/Folder")).toString(), other);

    // A cancelled dialog remembers nothing new.
    EXPECT_EQ(Answer(Open, QString(), shown), QString());
    EXPECT_EQ(shown, other);
    Answer(Open, QString(), shown);
    EXPECT_EQ(shown, other);

    // A remembered folder that is gone: the working folder again.
    ASSERT_TRUE(QDir(other).removeRecursively());
    Answer(Save, QString(), shown);
    EXPECT_EQ(shown, QDir::currentPath());
}

} // namespace
} // namespace ferolka::test

// Grabs each of the program's windows to a PNG at its design size, for looking at the layout:
//   ferolka_grab OUTPUT_FOLDER
// The calculation window is grabbed twice: as created, and after the reference gun has been
// calculated (Vstup1-calculated.png); the tuning window once per tab, working on that gun.

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "platform/qt/FileDialogs.h"
#include "ui/ProgramState.h"
#include "ui/ProgramWindows.h"

namespace {

bool Grab(QWidget& window, const QDir& folder, const QString& name) {
    window.show();
    QApplication::processEvents();
    QTest::qWait(50);
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    const bool saved = window.grab().save(path);
    std::printf("%s %dx%d%s\n", qPrintable(path), window.width(), window.height(), saved ? "" : " NOT SAVED");
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: ferolka_grab OUTPUT_FOLDER\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));

    auto state = std::make_unique<ferolka::ProgramState>();
    ferolka::QtFileDialogs dialogs;
    ferolka::ProgramWindows windows = ferolka::CreateProgramWindows(*state, dialogs);

    bool ok = Grab(*windows.Zakladni, folder, QStringLiteral("Zakladni1"));
    ok &= Grab(*windows.Vstup, folder, QStringLiteral("Vstup1"));
    ok &= Grab(*windows.Oprogramu, folder, QStringLiteral("Oprogramu1"));
    windows.Oprogramu->hide();
    ok &= Grab(*windows.Prevody, folder, QStringLiteral("Prevody1"));
    ok &= Grab(*windows.Pruzina, folder, QStringLiteral("Pruzina1"));

    const char* reference[] = {"4.5", "0.5",  "450", "1.1", "1",  "0.2", "25",  "0.1",
                               "2",   "0.05", "200", "400", "50", "1.4", "0.1", "0.01"};
    const QChar point = QLocale::system().decimalPoint().at(0);
    for (int i = 0; i < 16; ++i) {
        auto* field = windows.Vstup->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1));
        field->setText(QString::fromLatin1(reference[i]).replace(QLatin1Char('.'), point));
    }
    windows.Vstup->findChild<QPushButton*>(QStringLiteral("Button3"))->click();
    ok &= Grab(*windows.Vstup, folder, QStringLiteral("Vstup1-calculated"));

    // The tuning window with a result on every tab: a sweep, a solved target, two kept shots
    // and a string of shots.
    ferolka::Tladeni& tuning = *windows.Ladeni;
    tuning.show();
    const auto settle = [] {
        for (int i = 0; i < 40; ++i)
            QTest::qWait(50);
    };
    settle();
    tuning.findChild<QPushButton*>(QStringLiteral("targetSolve"))->click();
    tuning.findChild<QPushButton*>(QStringLiteral("compareAdd"))->click();
    windows.Vstup->findChild<QLineEdit*>(QStringLiteral("Edit12"))->setText(QStringLiteral("500"));
    windows.Vstup->findChild<QPushButton*>(QStringLiteral("Button3"))->click();
    tuning.findChild<QPushButton*>(QStringLiteral("compareAdd"))->click();
    tuning.findChild<QPushButton*>(QStringLiteral("spreadRun"))->click();
    settle();
    auto* tabs = tuning.findChild<QTabWidget*>(QStringLiteral("tabs"));
    const char* const tabNames[] = {"Ladeni1-zavislost", "Ladeni1-cil", "Ladeni1-porovnani",
                                    "Ladeni1-rozptyl", "Ladeni1-chronograf"};
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        ok &= Grab(tuning, folder, QString::fromLatin1(tabNames[tab]));
    }
    return ok ? 0 : 1;
}

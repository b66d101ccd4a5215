#pragma once
// The program's command line: `ferolka [SOUBOR]`, where SOUBOR is a report to load into the
// calculation window at the start, or a notebook (*.ferolka) to open in the tuning window (how
// the desktop opens a file with the program), and the --help and --version options.

#include <QString>
#include <QStringList>

namespace ferolka {

struct ProgramArguments {
    enum class Action { Start, Help, Version, WrongUsage };
    Action What = Action::Start;
    QString ReportFile; // Start: the report to load or the notebook to open, empty for none
    QString Problem;    // WrongUsage: what is wrong, in Czech
};

// arguments are those after the program's name, with Qt's own options (-platform, -style, ...)
// already taken out, as QApplication leaves them. --help and --version win over anything else.
ProgramArguments ParseProgramArguments(const QStringList& arguments);

// What --help prints; wrong usage prints it after the problem.
QString ProgramUsage();

// What --version prints.
QString ProgramVersion();

} // namespace ferolka

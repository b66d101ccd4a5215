// The program's entry: chooses the language, reads the command line, creates the one ProgramState
// and the windows, shows the start window (and the calculation window with a report named on the
// command line) and runs the event loop until the start window closes.

#include <cstdio>
#include <exception>
#include <memory>

#include <QApplication>
#include <QIcon>

#include "frontend/CommandBoundary.h"
#include "frontend/Translation.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/MessageBox.h"
#include "ui/ProgramArguments.h"
#include "ui/ProgramLanguage.h"
#include "ui/ProgramState.h"
#include "ui/ProgramWindows.h"

namespace {

// --help and --version print and end the program; wrong usage ends it with status 2.
bool Answered(const ferolka::ProgramArguments& arguments, int& status) {
    using Action = ferolka::ProgramArguments::Action;
    switch (arguments.What) {
    case Action::Start:
        return false;
    case Action::Help:
        std::fputs(ferolka::ProgramUsage().toUtf8().constData(), stdout);
        break;
    case Action::Version:
        std::fputs(ferolka::ProgramVersion().toUtf8().constData(), stdout);
        break;
    case Action::WrongUsage:
        std::fprintf(stderr, "ferolka: %s\n%s", arguments.Problem.toUtf8().constData(),
                     ferolka::ProgramUsage().toUtf8().constData());
        status = 2;
        return true;
    }
    status = 0;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    int status = 0;
    // The language of the usage texts, before Qt starts; the windows' once it has.
    const ferolka::Language language = ferolka::LanguageOfEnvironment();
    ferolka::SetLanguage(language);
    // --help answers without a display, before Qt looks for one.
    QStringList raw;
    for (int i = 1; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    if (const ferolka::ProgramArguments early = ferolka::ParseProgramArguments(raw);
        early.What != ferolka::ProgramArguments::Action::WrongUsage && Answered(early, status))
        return status;

    QApplication app(argc, argv);
    const ferolka::ProgramArguments arguments = ferolka::ParseProgramArguments(app.arguments().mid(1));
    if (Answered(arguments, status)) return status;
    ferolka::UseLanguage(language);
    // Where QSettings keeps what the program remembers (the file dialogs' folder).
    app.setOrganizationName(QStringLiteral("Ferolka"));
    app.setApplicationName(QStringLiteral("Ferolka"));
    // Ties the windows to the installed desktop entry and its icon.
    app.setDesktopFileName(QStringLiteral("cz.ferolka.Ferolka"));
    app.setWindowIcon(QIcon(QStringLiteral(":/pictures/ferolka.png")));
    // The program ends with its start window, whatever side window is still open.
    app.setQuitOnLastWindowClosed(false);

    ferolka::MessageBoxPresenter presenter;
    ferolka::ScopedPresenter showMessagesInBoxes(presenter);
    auto state = std::make_unique<ferolka::ProgramState>();
    ferolka::QtFileDialogs dialogs;
    try {
        ferolka::ProgramWindows windows = ferolka::CreateProgramWindows(*state, dialogs);
        QObject::connect(windows.Zakladni.get(), &ferolka::Tzakladni::Closed, &app, &QApplication::quit);
        ferolka::ShowAtStart(windows, arguments.ReportFile);
        app.exec();
    } catch (const std::exception& error) {
        presenter.ShowMessage(error.what());
    } catch (...) {
        presenter.ShowMessage("");
    }
    return 0;
}

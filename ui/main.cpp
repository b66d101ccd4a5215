// The program's entry: chooses the language, reads the command line, creates the one ProgramState
// and the windows, shows the start window (and the calculation window with a report named on the
// command line), offers the tuning window's unsaved work a crash left behind, and runs the event
// loop until the start window closes; a normal end removes the recovery file.
//
// FEROLKA_TEST_HOOKS is for the tests that start the program itself, where the dialog seam of
// tests/support cannot reach; it is not for users. Its words, separated by commas: "answer-yes"
// or "answer-no" answers every question without a box, with its first button or its last (messages then go to
// standard error); "recovery-ms=N" writes the recovery file every N ms instead of every minute; "tuning"
// opens the tuning window at the start and presses its "Převzít" (a change).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QIcon>
#include <QPushButton>

#include "files/RecoveryFile.h"
#include "frontend/CommandBoundary.h"
#include "frontend/Translation.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/MessageBox.h"
#include "ui/ProgramArguments.h"
#include "ui/ProgramLanguage.h"
#include "ui/ProgramState.h"
#include "ui/ProgramWindows.h"
#include "ui/SessionRecovery.h"
#include "ui/WindowPlacement.h"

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

// FEROLKA_TEST_HOOKS (above).
struct TestHooks {
    std::optional<bool> Answer;
    std::optional<int> RecoveryMs;
    bool OpenTuning = false;
};

TestHooks ReadTestHooks() {
    TestHooks hooks;
    const char* value = std::getenv("FEROLKA_TEST_HOOKS");
    if (!value) return hooks;
    for (const QString& word : QString::fromUtf8(value).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (word == QLatin1String("answer-yes")) hooks.Answer = true;
        if (word == QLatin1String("answer-no")) hooks.Answer = false;
        if (word == QLatin1String("tuning")) hooks.OpenTuning = true;
        if (word.startsWith(QLatin1String("recovery-ms="))) {
            bool ok = false;
            const int ms = word.mid(12).toInt(&ok);
            if (ok && ms > 0) hooks.RecoveryMs = ms;
        }
    }
    return hooks;
}

// The tests' presenter of a program started by a test: messages to standard error, every
// question answered as the hooks say.
class AnsweringPresenter final : public ferolka::MessagePresenter {
  public:
    explicit AnsweringPresenter(bool answer) : answer_(answer) {}
    void ShowMessage(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    // Yes is the first button, no the last.
    std::size_t Ask(const std::string& text, const std::vector<std::string>& buttons, std::size_t) override {
        std::fprintf(stderr, "%s %s\n", text.c_str(), answer_ ? "yes" : "no");
        return answer_ || buttons.empty() ? 0 : buttons.size() - 1;
    }

  private:
    bool answer_;
};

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

    const TestHooks hooks = ReadTestHooks();
    ferolka::MessageBoxPresenter boxes;
    AnsweringPresenter answering(hooks.Answer.value_or(false));
    ferolka::MessagePresenter& presenter =
        hooks.Answer ? static_cast<ferolka::MessagePresenter&>(answering) : boxes;
    ferolka::ScopedPresenter showMessagesInBoxes(presenter);
    auto state = std::make_unique<ferolka::ProgramState>();
    ferolka::QtFileDialogs dialogs;
    try {
        ferolka::ProgramWindows windows = ferolka::CreateProgramWindows(*state, dialogs);
        QObject::connect(windows.Zakladni.get(), &ferolka::Tzakladni::Closed, &app, &QApplication::quit);
        ferolka::ShowAtStart(windows, arguments.ReportFile);
        ferolka::SessionRecovery& recovery = windows.Ladeni->Recovery();
        recovery.SetFile(ferolka::RecoveryFilePath());
        if (hooks.RecoveryMs) recovery.SetInterval(std::chrono::milliseconds(*hooks.RecoveryMs));
        QMetaObject::invokeMethod(
            &app,
            [&windows, &hooks] {
                ferolka::OfferRecovery(windows);
                if (hooks.OpenTuning) {
                    ferolka::ShowInFront(*windows.Ladeni);
                    if (auto* take = windows.Ladeni->findChild<QPushButton*>(QStringLiteral("takeFields")))
                        take->click();
                }
            },
            Qt::QueuedConnection);
        app.exec();
        // A normal end: nothing unsaved is left to recover.
        recovery.Clean();
    } catch (const std::exception& error) {
        presenter.ShowMessage(error.what());
    } catch (...) {
        presenter.ShowMessage("");
    }
    return 0;
}

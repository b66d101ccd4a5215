// The program's entry: creates the one ProgramState and the five windows, shows the start window
// and runs the event loop until the start window closes.

#include <exception>
#include <memory>

#include <QApplication>
#include <QIcon>

#include "frontend/CommandBoundary.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/MessageBox.h"
#include "ui/ProgramState.h"
#include "ui/ProgramWindows.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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
        windows.Zakladni->show();
        app.exec();
    } catch (const std::exception& error) {
        presenter.ShowMessage(error.what());
    } catch (...) {
        presenter.ShowMessage("");
    }
    return 0;
}

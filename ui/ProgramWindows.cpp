#include "ui/ProgramWindows.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "files/FilePath.h"
#include "files/NotebookFile.h"
#include "files/RecoveryFile.h"
#include "frontend/CommandBoundary.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/Translation.h"
#include "platform/MessagePresenter.h"
#include "ui/AccessibleWindows.h"
#include "ui/ProgramLook.h"
#include "ui/SessionRecovery.h"
#include "ui/WindowPlacement.h"

namespace ferolka {

ProgramWindows CreateProgramWindows(ProgramState& state, FileDialogs& dialogs) {
    ApplyProgramLook();
    PresentWindowsAsWindows();
    ProgramWindows windows;
    windows.Zakladni = std::make_unique<Tzakladni>();
    windows.Vstup = new Tvstup(state, dialogs, windows.Zakladni.get());
    windows.Oprogramu = new Toprogramu(windows.Vstup);
    windows.Prevody = new Tprevody(windows.Vstup);
    windows.Pruzina = new Tpruzina(windows.Vstup);
    windows.Ladeni = new Tladeni(*windows.Vstup, dialogs, windows.Vstup);
    windows.Zakladni->SetCalculationWindow(windows.Vstup);
    // The program ends with the start window: a notebook with unsaved changes is asked about first.
    windows.Zakladni->SetMayClose([ladeni = windows.Ladeni] { return ladeni->MayDropNotebook(); });
    windows.Vstup->SetMenuWindows(windows.Oprogramu, windows.Prevody, windows.Pruzina, windows.Ladeni);
    return windows;
}

void ShowAtStart(ProgramWindows& windows, const QString& reportFile) {
    windows.Zakladni->show();
    if (reportFile.isEmpty()) return;
    Tvstup* vstup = windows.Vstup;
    ShowInFront(*vstup);
    const bool notebook = reportFile.endsWith(QStringLiteral(".ferolka"), Qt::CaseInsensitive);
    QMetaObject::invokeMethod(
        vstup,
        [vstup, reportFile, notebook] {
            RunHandler([&] {
                if (notebook)
                    vstup->OpenNotebook(reportFile);
                else
                    vstup->LoadReportFile(reportFile);
            });
        },
        Qt::QueuedConnection);
}

void OfferRecovery(ProgramWindows& windows) {
    Tladeni* tuning = windows.Ladeni;
    const std::filesystem::path file = tuning->Recovery().File();
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) return;
    RunHandler([&] {
        NotebookReading reading = ReadNotebookFile(file);
        if (!reading.Ok()) {
            RemoveRecoveryFile(file);
            ShowErrorAndAbort(NotebookText(reading, PathToQString(file).toStdString()));
        }
        const std::vector<std::string> buttons = {std::string(Translate("ProgramWindows", "Obnovit")),
                                                  std::string(Translate("ProgramWindows", "Zahodit"))};
        if (CurrentPresenter().Ask(
                std::string(Translate("ProgramWindows", "Ferolka minule neskončila řádně a okno Ladění mělo "
                                                        "neuložené změny. Obnovit je?")),
                buttons, 1) != 0) {
            tuning->Recovery().Clean();
            return;
        }
        tuning->RestoreUnsaved(reading.Contents);
        ShowInFront(*tuning);
    });
}

} // namespace ferolka

#include "ui/ProgramWindows.h"

#include "frontend/CommandBoundary.h"
#include "ui/AccessibleWindows.h"
#include "ui/ProgramLook.h"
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

} // namespace ferolka

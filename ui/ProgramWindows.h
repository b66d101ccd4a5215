#pragma once
// The program's six windows, created once, in the order start window, calculation window,
// About window, unit converter, spring calculator, tuning window, and wired to each other. The start window
// is the main window and owns the others (through Qt's parent links), so they all live until it is destroyed;
// closing any other window only hides it.

#include <memory>

#include <QString>

#include "ui/Ladeni1.h"
#include "ui/Oprogramu1.h"
#include "ui/Prevody1.h"
#include "ui/Pruzina1.h"
#include "ui/Vstup1.h"
#include "ui/Zakladni1.h"

namespace ferolka {

struct ProgramState;
class FileDialogs;

struct ProgramWindows {
    std::unique_ptr<Tzakladni> Zakladni;
    Tvstup* Vstup = nullptr;         // owned by Zakladni
    Toprogramu* Oprogramu = nullptr; // the next three owned by Vstup, so they are not blocked by it
    Tprevody* Prevody = nullptr;
    Tpruzina* Pruzina = nullptr;
    Tladeni* Ladeni = nullptr; // owned by Vstup too
};

// state and dialogs must outlive the windows. Applies the program's look (ProgramLook.h) and
// presents the windows to assistive technology as windows (AccessibleWindows.h).
ProgramWindows CreateProgramWindows(ProgramState& state, FileDialogs& dialogs);

// Shows the start window. With a report file (named on the command line) also shows the
// calculation window in front of it, as "Výpočet" does, and loads the file into it as "Načti"
// does, with the same messages, once the event loop runs; a notebook (*.ferolka) opens in the
// tuning window instead, as "Otevřít sešit…" opens it.
void ShowAtStart(ProgramWindows& windows, const QString& reportFile);

// At the start, when the tuning window's recovery file (its SessionRecovery's File) is there, the
// program did not end normally with the window's changes unsaved: asks whether to restore them
// (through the message presenter). Yes opens the tuning window with them, still unsaved; no
// removes the file. A file that cannot be read is said so, naming it, and removed.
void OfferRecovery(ProgramWindows& windows);

} // namespace ferolka

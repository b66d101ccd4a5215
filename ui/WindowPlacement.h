#pragma once
// How the program's windows are placed and shown. Every window has a fixed size and starts in
// the middle of the desktop; a window shown again keeps the place the user moved it to.

class QWidget;

namespace ferolka {

// Fixes the window at its designed size (the menu bar added where there is one) and centres it
// on its screen. Called once, when the window is built.
void FixAndCentre(QWidget& window);

// Shows a window that was only hidden and brings it to the front. Modality is the window's own
// (set when it is built), so this never blocks.
void ShowInFront(QWidget& window);

} // namespace ferolka

#pragma once
// How the program's windows present themselves to assistive technology.

namespace ferolka {

// Makes every window built on a plain QWidget (the start window, the tuning window, the About
// window and the two calculators) speak to a screen reader as a window: a frame, or a dialog where
// its window type is a dialog, named by its title. Qt gives such a widget the role of a mere
// filler, and a screen reader announces a window that becomes active by its role. Call once the
// QApplication exists; calling again changes nothing.
void PresentWindowsAsWindows();

} // namespace ferolka

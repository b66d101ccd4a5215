#pragma once

namespace ferolka {

// The look the forms were laid out for, on every platform: the classic Windows style (group box
// captions on the frame line, two-pixel sunken edits), and the fonts the forms name, "MS Sans
// Serif" and Arial, with Liberation Sans standing in where a system lacks them (it has Arial's
// metrics) at the same pixel heights. Application-wide; call before the windows are created.
void ApplyProgramLook();

} // namespace ferolka

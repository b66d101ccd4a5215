#pragma once
// Names for assistive technology: what a screen reader announces for a control that has no text
// of its own.

class QWidget;

namespace ferolka {

// Gives every text field of window without an accessible name the text of the label that reads
// as its caption: the label on its row to its left ending in a colon ("Ráže:" names the field
// "Ráže", and becomes its buddy), else the title of its group with the unit label on its row
// ("Hmotnost [gr]").
void NameFieldsByTheirLabels(QWidget& window);

} // namespace ferolka

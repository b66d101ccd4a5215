#pragma once
// The pens of the first series slots: the window's graph, its vector copy in reports and the
// comparison picture's lines and legend all draw slot s in SlotColours[s].

#include "platform/Colours.h"

namespace ferolka {

inline constexpr int ColouredSlots = 4; // slots from here on have no colour of their own
inline constexpr ArgbColour SlotColours[ColouredSlots] = {ColorRed, ColorBlue, ColorBlack, ColorGreen};

} // namespace ferolka

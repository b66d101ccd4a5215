#pragma once
// The messages of the pellet's flight after the muzzle: a user's drag table that was not read.

#include <string>
#include <string_view>

#include "files/DragTableReader.h"

namespace ferolka {

// The message of a drag table file that was not read ("" when it was), naming the file (as the
// front end names it) and the line.
std::string DragTableText(const DragTableReading& reading, std::string_view fileName);

} // namespace ferolka

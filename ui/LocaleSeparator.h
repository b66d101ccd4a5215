#pragma once

namespace ferolka {

// The decimal separator of the user's locale ("4,5" in Czech), which every field text is read
// and written with. A locale whose separator is not a single ASCII character falls back to '.'.
char DecimalSeparator();

} // namespace ferolka

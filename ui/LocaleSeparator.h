#pragma once

namespace ferolka {

// The decimal separator of the user's locale ("4,5" in Czech), which every field text is read
// and written with (DecimalSeparatorOfEnvironment, asked once).
char DecimalSeparator();

} // namespace ferolka

#pragma once

namespace ferolka {

// The decimal separator of the user's locale ("4,5" in Czech), which the windows read and write
// every field text with and the pictures label their numbers with: Qt's reading of the locale the
// environment names (LC_ALL, LC_NUMERIC, LANG), from Qt's own locale data, so that it holds where
// the C library has no such locale installed. A locale whose separator is not a single ASCII
// character falls back to '.'.
char DecimalSeparator();

} // namespace ferolka

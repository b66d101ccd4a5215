#pragma once
// The decimal separator people type and read in this environment.

namespace ferolka {

// The decimal separator of the environment's numeric locale (the first non-empty of LC_ALL,
// LC_NUMERIC and LANG) as the C library has it, for what runs without Qt: ',' in Czech, '.' in
// English and in the C locale. A locale that is not installed, or whose separator is not one
// ASCII character, gives '.'. Asks without changing the process's own locale, so it is safe
// beside threads that format numbers. (The windows and the pictures ask Qt, whose own locale
// data holds where the C library's is not installed: platform/qt/LocaleSeparator.h.)
char DecimalSeparatorOfEnvironment();

} // namespace ferolka

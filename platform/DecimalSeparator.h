#pragma once
// The decimal separator people type and read in this environment.

namespace ferolka {

// The decimal separator of the environment's numeric locale (the first non-empty of LC_ALL,
// LC_NUMERIC and LANG): ',' in Czech, '.' in English and in the C locale. A locale that is not
// installed, or whose separator is not one ASCII character, gives '.'. Asks the C library without
// changing the process's own locale, so it is safe beside threads that format numbers.
char DecimalSeparatorOfEnvironment();

} // namespace ferolka

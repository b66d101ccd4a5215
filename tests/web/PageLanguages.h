#pragma once
// The page's two languages, each with its decimal separator and the locale ferolka-cli speaks it
// in, for holding the page's answers against the command line's.

#include "tests/support/CliRunner.h"

namespace ferolka::test {

struct PageLanguage {
    const char* Name;
    const char* Decimal;
    LocaleVariables Locale;
};
inline const PageLanguage PageLanguages[] = {
    {"cs", ",", {"", "cs_CZ.UTF-8", "", ""}},
    {"en", ".", {"en", "en_US.UTF-8", "", ""}},
};

} // namespace ferolka::test

#pragma once
// The page's two languages with their separators, and the locale ferolka-cli speaks each in.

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

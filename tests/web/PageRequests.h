#pragma once
// Requests of the page into its core, as the page's worker sends them, for the native tests of
// the entry; and the two languages with their separators and ferolka-cli's locales.

#include <string>

#include "tests/support/CliRunner.h"
#include "web/core/PageCommands.h"

namespace ferolka::test {

using web::Json;

inline Json Ask(
    const Json& request, const web::ProgressReport& progress = [](double, double) {}) {
    return Json::parse(web::AnswerPageRequest(request.dump(), progress));
}

inline Json Call(const std::string& command, const Json& arguments, const std::string& language = "cs",
                 const std::string& decimal = ",") {
    return Ask(
        {{"command", command}, {"language", language}, {"decimal", decimal}, {"arguments", arguments}});
}

struct Language {
    const char* Name;
    const char* Decimal;
    LocaleVariables Locale;
};
inline const Language Languages[] = {
    {"cs", ",", {"", "cs_CZ.UTF-8", "", ""}},
    {"en", ".", {"en", "en_US.UTF-8", "", ""}},
};

} // namespace ferolka::test

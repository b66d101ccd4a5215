#pragma once
// Requests of the page into its core, as the page's worker sends them, for the native tests of
// the entry, in the page's languages (PageLanguages.h).

#include <string>

#include "tests/support/CliRunner.h"
#include "tests/web/PageLanguages.h"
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

using Language = PageLanguage;
inline const auto& Languages = PageLanguages;

} // namespace ferolka::test

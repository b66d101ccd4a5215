#pragma once
// The page's request as the page sends it, for the tests of its commands.

#include <string>

#include "web/core/PageCommands.h"

namespace ferolka::test {

// The answer of command with arguments, in language with the decimal separator decimal.
inline web::Json Call(const std::string& command, const web::Json& arguments,
                      const std::string& language = "cs", const std::string& decimal = ",") {
    const web::Json request = {
        {"command", command}, {"language", language}, {"decimal", decimal}, {"arguments", arguments}};
    return web::Json::parse(web::AnswerPageRequest(request.dump(), [](double, double) {}));
}

// text with its points as decimal.
inline std::string Separated(std::string text, const std::string& decimal) {
    for (char& c : text)
        if (c == '.') c = decimal[0];
    return text;
}

} // namespace ferolka::test

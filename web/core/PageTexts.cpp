#include "web/core/PageTexts.h"

#include <array>
#include <string>

namespace ferolka::web {

Json PageTextsCommand(const PageCall&) {
    const std::array groups = {CalculationTexts()};
    Json answer = {{"groups", Json::object()}};
    for (const PageTextGroup& group : groups) {
        Json& texts = answer["groups"][group.Name];
        for (const PageText& text : group.Texts)
            texts[text.Key] = std::string(Translate(group.Context, text.Czech));
    }
    return answer;
}

} // namespace ferolka::web

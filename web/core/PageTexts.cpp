/*
 * Gathers the text groups of the views into one object, translating each text under its group's
 * context. The call itself is not read: the language was already set by AnswerPageRequest.
 */
#include "web/core/PageTexts.h"

#include <array>
#include <string>

#include "web/core/TrajectoryCommands.h"

namespace ferolka::web {

Json PageTextsCommand(const PageCall&) {
    // One group a line (clang-format would pack them).
    // clang-format off
    const std::array groups = {
        CalculationTexts(),
        SessionTexts(),
        ConverterTexts(),
        SpringTexts(),
        ChronographFormTexts(),
        ChronographTabTexts(),
        TrajectoryTexts(),
        PelletDialogTexts(),
        TuningTexts(),
        SweepTexts(),
        TargetTexts(),
        StopTexts(),
    };
    // clang-format on
    Json answer = {{"groups", Json::object()}};
    for (const PageTextGroup& group : groups) {
        // Indexing creates the group's entry, so group names must differ or their texts would
        // merge.
        Json& texts = answer["groups"][group.Name];
        for (const PageText& text : group.Texts)
            texts[text.Key] = std::string(Translate(group.Context, text.Czech));
    }
    return answer;
}

} // namespace ferolka::web

/*
 * Turns one JSON request into one JSON answer. The command's name is looked up in a fixed table
 * and its handler runs inside the command boundary, while a presenter collects the messages that
 * would otherwise be shown. A handler that finishes has its result wrapped with "ok" true; one
 * that ends early has its last message returned as the refusal. The language is set before the
 * lookup, so the handler's texts come out in the language of this request.
 */
#include "web/core/PageCommands.h"

#include <array>
#include <vector>

#include "frontend/CommandBoundary.h"
#include "frontend/Translation.h"
#include "platform/MessagePresenter.h"
#include "web/core/CalculationCommands.h"
#include "web/core/ChronographCommands.h"
#include "web/core/CompareCommands.h"
#include "web/core/LadderCommands.h"
#include "web/core/PageTexts.h"
#include "web/core/ReportCommands.h"
#include "web/core/SessionCommands.h"
#include "web/core/SideCalculatorCommands.h"
#include "web/core/SpreadCommands.h"
#include "web/core/SweepCommands.h"
#include "web/core/TargetCommands.h"
#include "web/core/TrajectoryCommands.h"
#include "web/core/TuningSettings.h"

namespace ferolka::web {
namespace {

// One command a line (clang-format would pack them).
// clang-format off
constexpr std::array Commands = {
    PageCommand{"texts", PageTextsCommand},
    PageCommand{"fields", CalculationFieldsCommand},
    PageCommand{"calculate", CalculateCommand},
    PageCommand{"load-report", LoadReportCommand},
    PageCommand{"save-report", SaveReportCommand},
    PageCommand{"ticks", TicksCommand},
    PageCommand{"readout", ReadoutCommand},
    PageCommand{"energy-ceiling", EnergyCeilingCommand},
    PageCommand{"converter", ConverterPairsCommand},
    PageCommand{"convert-unit", ConvertUnitCommand},
    PageCommand{"spring", SpringFieldsCommand},
    PageCommand{"spring-force", SpringForceCommand},
    PageCommand{"new-notebook", NewNotebookCommand},
    PageCommand{"open-notebook", OpenNotebookCommand},
    PageCommand{"save-notebook", SaveNotebookCommand},
    PageCommand{"chrono-open", OpenChronographCommand},
    PageCommand{"chrono-view", ChronographViewCommand},
    PageCommand{"chrono-mass", ChronographMassCommand},
    PageCommand{"chrono-fit", FitChronographCommand},
    PageCommand{"pellet-catalogue", PelletCatalogueCommand},
    PageCommand{"trajectory", TrajectoryCommand},
    PageCommand{"range-card", RangeCardCommand},
    PageCommand{"bc-fit", BallisticFitCommand},
    PageCommand{"pellet-choice", PelletChoiceCommand},
    PageCommand{"take-gun", TakeGunCommand},
    PageCommand{"session-bar", SessionBarCommand},
    PageCommand{"report-document", ReportDocumentCommand},
    PageCommand{"tuning-choices", TuningChoicesCommand},
    PageCommand{"tuning-texts", TuningTextsCommand},
    PageCommand{"tuning-range", TuningRangeCommand},
    PageCommand{"sweep-settings", SweepSettingsCommand},
    PageCommand{"sweep", SweepCommand},
    PageCommand{"slider-shot", SliderShotCommand},
    PageCommand{"target-settings", TargetSettingsCommand},
    PageCommand{"target", TargetCommand},
    PageCommand{"keep-shot", KeepShotCommand},
    PageCommand{"compare", CompareCommand},
    PageCommand{"spread-fields", SpreadFieldsCommand},
    PageCommand{"spread-settings", SpreadSettingsCommand},
    PageCommand{"spread", SpreadCommand},
    PageCommand{"ladder-fields", LadderFieldsCommand},
    PageCommand{"ladder-settings", LadderSettingsCommand},
    PageCommand{"ladder", LadderCommand},
};
// clang-format on

class RecordingPresenter final : public MessagePresenter {
  public:
    // Kept in the order shown: AnswerPageRequest relies on the last one being the message that
    // ended the command.
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    std::vector<std::string> Messages;
};

Json Refusal(std::string message) {
    return Json{{"ok", false}, {"message", std::move(message)}};
}

} // namespace

std::span<const PageCommand> PageCommands() {
    return Commands;
}

std::string AnswerPageRequest(std::string_view request, const ProgressReport& progress) {
    // The false turns parse exceptions off: malformed text gives a discarded value, refused on the
    // next line. Valid JSON that is not an object, such as a bare list, gets the same refusal.
    const Json parsed = Json::parse(request, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return Refusal("request is not JSON").dump();
    const Json& language = parsed.value("language", Json("cs"));
    // Czech is the fallback both for a request without a language and for one with a language
    // other than "en".
    SetLanguage(language == "en" ? Language::English : Language::Czech);
    const std::string name = parsed.value("command", std::string());
    const PageCommand* command = nullptr;
    // The search goes on to the end of the table, so if two entries shared a name the later one
    // would be called.
    for (const PageCommand& candidate : Commands)
        if (candidate.Name == name) command = &candidate;
    if (!command) return Refusal("no command \"" + name + "\"").dump();

    // PageCall holds a reference to its arguments, so the empty object has to outlive this choice.
    // With it, a request without arguments still reaches its handler, and an argument the handler
    // asks for is reported missing by name.
    static const Json noArguments = Json::object();
    const auto found = parsed.find("arguments");
    const Json& arguments = found != parsed.end() && found->is_object() ? *found : noArguments;
    // The page's locale says the separator, as the desktop's does, whatever the language.
    const char separator = parsed.value("decimal", std::string(",")) == "." ? '.' : ',';
    const PageCall call{arguments, separator, progress};
    // Declared before the scope that refers to it, and therefore destroyed after it.
    RecordingPresenter presenter;
    const ScopedPresenter shown(presenter);
    Json result;
    // The handler's value leaves through the captured result, since RunHandler itself returns only
    // whether the handler finished.
    const bool finished = RunHandler([&] { result = command->Handle(call); });
    Json answer;
    if (finished) {
        answer = Json{{"ok", true}, {"result", std::move(result)}};
    } else {
        // The last message shown is the one the command ended with.
        std::string message;
        // With messages A and B from a command that ended early, B becomes "message" and A stays
        // for "messages". Had the command finished, both would be in "messages". With none
        // recorded, the refusal carries an empty text.
        if (!presenter.Messages.empty()) {
            message = std::move(presenter.Messages.back());
            presenter.Messages.pop_back();
        }
        answer = Refusal(std::move(message));
    }
    if (!presenter.Messages.empty()) answer["messages"] = presenter.Messages;
    // The replace handler puts the Unicode replacement character for bytes that are not valid
    // UTF-8; the default handler would throw and the page would get no answer.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace ferolka::web

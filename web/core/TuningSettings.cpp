/*
 * Turns the number texts of the page's fields into the members of a notebook's sweep and target
 * requests, and those members back into texts. Two constant tables pair a JSON key with a request
 * member and drive both directions, so reading and showing agree on the keys. A run reads strictly
 * and then replaces ranges of 0 to 0 by ones around the gun's value; this order matters, since the
 * typed numbers decide whether a range is still none. The settings answer reads leniently and
 * leaves such ranges at 0 to 0. Each entry point works on its own notebook taken from the call, so
 * a change reaches the page only through what is returned.
 */
#include "web/core/TuningSettings.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "frontend/CommandBoundary.h"
#include "platform/NumberText.h"
#include "web/core/SessionCommands.h"

namespace ferolka::web {

namespace {

// Strict: a text that is no number ends the command with its message (a run); lenient: it keeps a
// new session's value (what the desktop saves of such a field).
enum class Strictness { Strict, Lenient };

// The pointer to member lets one loop serve both request types; a new number field needs only a
// row in its table.
template <class Request> struct NumberText {
    std::string_view Key;
    double Request::*Member;
};

constexpr NumberText<SweepRequest> SweepNumbers[] = {{"from", &SweepRequest::From},
                                                     {"to", &SweepRequest::To},
                                                     {"secondFrom", &SweepRequest::SecondFrom},
                                                     {"secondTo", &SweepRequest::SecondTo}};
constexpr NumberText<TargetRequest> TargetNumbers[] = {{"from", &TargetRequest::From},
                                                       {"to", &TargetRequest::To},
                                                       {"energy", &TargetRequest::EnergyJ},
                                                       {"velocity", &TargetRequest::VelocityMs},
                                                       {"margin", &TargetRequest::MarginPct}};

template <class Request, std::size_t Count>
void ReadTexts(const PageCall& call, Request& request, const NumberText<Request> (&numbers)[Count],
               Strictness strictness) {
    // Missing "texts" counts as an empty object, so the request keeps its numbers; a present value
    // of another kind, null included, is an error.
    const Json& texts = call.Arguments.value("texts", Json::object());
    if (!texts.is_object()) ShowErrorAndAbort("wrong argument \"texts\"");
    // The lenient fallback comes from here and not from the notebook: an unreadable text replaces
    // even a stored number by the default of a new request.
    const Request fresh;
    for (const NumberText<Request>& number : numbers) {
        const auto found = texts.find(number.Key);
        // An absent key, unlike an unreadable text, leaves the notebook's number as it is.
        if (found == texts.end()) continue;
        if (!found->is_string()) ShowErrorAndAbort("wrong argument \"texts\"");
        const std::string text = found->template get<std::string>();
        if (strictness == Strictness::Strict) {
            request.*number.Member = RequireNumber(text, call.DecimalSeparator);
        } else {
            const NumberReading reading = ReadNumber(text, call.DecimalSeparator);
            request.*number.Member = reading.Ok() ? reading.Value : fresh.*number.Member;
        }
    }
}

// A range of 0 to 0 of field as the one around gun's value, read back from its texts.
void Resolve(double& from, double& to, int field, double share, const TunedGun& gun, char separator) {
    // Only a pair of zeros means none: 0 to 5 is a real range and stays.
    if (from != 0 || to != 0) return;
    const RangeTexts range = RangeAround(gun.Inputs, field, share, separator);
    // Going through the texts gives a run the same numbers as a field showing this range would,
    // with any rounding of the texts included.
    from = RequireNumber(range.From, separator);
    to = RequireNumber(range.To, separator);
}

// The gun of the notebook, or none before one is taken over.
std::optional<TunedGun> GunIfAny(const PageCall& call, const Notebook& notebook) {
    return HasGun(notebook) ? std::optional(SessionGun(call, notebook)) : std::nullopt;
}

// The numbers as the fields show a notebook's: the shortest texts that read back as them.
template <class Request, std::size_t Count>
Json Texts(const Request& request, const NumberText<Request> (&numbers)[Count], char separator) {
    Json shown = Json::object();
    for (const NumberText<Request>& number : numbers)
        shown[std::string(number.Key)] = ShortestRoundTrip(request.*number.Member, separator);
    return shown;
}

// A range of none (0 to 0) shows empty fields until there is a gun to put it around.
void Blank(Json& texts, const char* from, const char* to, double low, double high) {
    // Judges the numbers, not the texts, so it has to get them after any resolving; 0 to 5 keeps
    // its "0".
    if (low == 0 && high == 0) texts[from] = texts[to] = "";
}

// The call's "texts" (each optional: {"from", "to", "secondFrom", "secondTo"}; the target's
// {"from", "to", "energy", "velocity", "margin"}) into the notebook's request.
void ReadSweepTexts(const PageCall& call, Notebook& notebook, Strictness strictness) {
    ReadTexts(call, notebook.Sweep, SweepNumbers, strictness);
}

void ReadTargetTexts(const PageCall& call, Notebook& notebook, Strictness strictness) {
    // The clamp below runs in both modes and without a typed margin too, so a stored margin of -5
    // becomes 0.
    ReadTexts(call, notebook.Target, TargetNumbers, strictness);
    // As the desktop's spin box holds it.
    notebook.Target.MarginPct = std::clamp(notebook.Target.MarginPct, 0.0, MostTargetMarginPct);
}

// The two ranges are judged apart: a typed first range stays while a second of 0 to 0 is filled in
// around its own input.
void ResolveSweepRanges(Notebook& notebook, const TunedGun& gun, char separator) {
    SweepRequest& s = notebook.Sweep;
    Resolve(s.From, s.To, s.Input, SweepShare, gun, separator);
    Resolve(s.SecondFrom, s.SecondTo, s.SecondInput, SweepShare, gun, separator);
}

void ResolveTargetRange(Notebook& notebook, const TunedGun& gun, char separator) {
    TargetRequest& t = notebook.Target;
    Resolve(t.From, t.To, t.Input, TargetShare, gun, separator);
}

} // namespace

TuningRun ReadTuningRun(const PageCall& call, TuningPart part) {
    // The notebook comes first because the gun is looked up from it. Only the chosen part is read
    // and resolved; the other keeps what the notebook held.
    TuningRun run{NotebookArgument(call), {}};
    run.Gun = SessionGun(call, run.Session);
    if (part == TuningPart::Sweep) {
        ReadSweepTexts(call, run.Session, Strictness::Strict);
        ResolveSweepRanges(run.Session, run.Gun, call.DecimalSeparator);
    } else {
        ReadTargetTexts(call, run.Session, Strictness::Strict);
        ResolveTargetRange(run.Session, run.Gun, call.DecimalSeparator);
    }
    return run;
}

Json TuningSettingsAnswer(const PageCall& call, TuningPart part) {
    Notebook notebook = NotebookArgument(call);
    if (part == TuningPart::Sweep)
        ReadSweepTexts(call, notebook, Strictness::Lenient);
    else
        ReadTargetTexts(call, notebook, Strictness::Lenient);
    // The ranges are not resolved here, so a saved 0 to 0 keeps following the gun's value instead
    // of being fixed at today's numbers.
    return {{"settings", NotebookObject(notebook)[part == TuningPart::Sweep ? "sweep" : "target"]}};
}

Json TuningTextsCommand(const PageCall& call) {
    Notebook notebook = NotebookArgument(call);
    const char separator = call.DecimalSeparator;
    const std::optional<TunedGun> gun = GunIfAny(call, notebook);
    // Without a gun the ranges of 0 to 0 survive to the blanking below; with one they are normally
    // filled by then.
    if (gun) {
        ResolveSweepRanges(notebook, *gun, separator);
        ResolveTargetRange(notebook, *gun, separator);
    }
    Json sweep = Texts(notebook.Sweep, SweepNumbers, separator);
    Json target = Texts(notebook.Target, TargetNumbers, separator);
    // Only range pairs are blanked: an energy, velocity or margin of 0 is shown as a number.
    Blank(sweep, "from", "to", notebook.Sweep.From, notebook.Sweep.To);
    Blank(sweep, "secondFrom", "secondTo", notebook.Sweep.SecondFrom, notebook.Sweep.SecondTo);
    Blank(target, "from", "to", notebook.Target.From, notebook.Target.To);
    return {{"sweep", std::move(sweep)}, {"target", std::move(target)}};
}

Json TuningRangeCommand(const PageCall& call) {
    const Notebook notebook = NotebookArgument(call);
    const std::optional<TunedGun> gun = GunIfAny(call, notebook);
    const std::string part = TextArgument(call, "part");
    const RangeTexts typed{TextArgument(call, "from"), TextArgument(call, "to")};
    // With nothing to put a range around, the typed texts go back unchanged and unparsed, before
    // the part's name is looked at.
    if (!gun) return {{"from", typed.From}, {"to", typed.To}};
    // Picks the input and its share together. In the last branch the pair after the comma only
    // gives the expression its type; the error call before it ends the command.
    const auto [field, share] = part == "sweep"    ? std::pair(notebook.Sweep.Input, SweepShare)
                                : part == "second" ? std::pair(notebook.Sweep.SecondInput, SweepShare)
                                : part == "target"
                                    ? std::pair(notebook.Target.Input, TargetShare)
                                    : (ShowErrorAndAbort("wrong argument \"part\""), std::pair(0, 0.0));
    // A missing "keep" counts as false, which gives a new range whatever was typed.
    const bool keep = call.Arguments.value("keep", false);
    const RangeTexts range = keep ? KeptRange(gun->Inputs, field, share, typed, call.DecimalSeparator)
                                  : RangeAround(gun->Inputs, field, share, call.DecimalSeparator);
    return {{"from", range.From}, {"to", range.To}};
}

} // namespace ferolka::web

/*
 * Serves the tuning notebook, which the page holds and sends along with the calls that need it;
 * nothing is kept here between calls. A notebook comes in through NotebookArgument and goes out
 * through NotebookObject. Its gun is stored as field texts, which are brought to the call's
 * decimal separator and converted when a command needs the gun. SessionGun ends the command if
 * there is no gun, while ConvertedSessionGun returns nothing, so the session bar can still be
 * answered.
 */
#include "web/core/SessionCommands.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/Calculation.h"
#include "engine/InputFields.h"
#include "files/NotebookFile.h"
#include "frontend/CommandBoundary.h"
#include "frontend/GunReport.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/SessionBar.h"

namespace ferolka::web {

namespace {

// Each text is marked with the same context that SessionTexts gives the group. PageTextsCommand
// translates by the group's context, so a text marked with another would be looked up in the wrong
// place.
constexpr std::array SessionPageTexts = {
    PageText{"take", TextToTranslate("Tladeni", "Pře&vzít")},
    PageText{"takeHint", TextToTranslate("Tladeni", "Převzít parametry z okna výpočtu")},
    PageText{"gunName", TextToTranslate("Tladeni", "Zbraň, se kterou okno počítá")},
    PageText{"comparisonName", TextToTranslate("Tladeni", "Okno výpočtu oproti této zbrani")},
    PageText{"limit", TextToTranslate("Tladeni", "&Limit:")},
    PageText{"limitName", TextToTranslate("Tladeni", "Zákonný limit energie")},
    PageText{"ceilingName", TextToTranslate("Tladeni", "Limit energie výpočtu")},
    PageText{"notebook", TextToTranslate("Tladeni", "Sešit")},
    PageText{"open", TextToTranslate("Tladeni", "Otevřít sešit…")},
    PageText{"save", TextToTranslate("Tladeni", "Uložit sešit")},
    PageText{"saveAs", TextToTranslate("Tladeni", "Uložit sešit jako…")},
    PageText{"print", TextToTranslate("Tladeni", "Tisk…")},
    PageText{"title", TextToTranslate("Tladeni", "Ladění[*] – Ferolka")},
    PageText{"titleNamed", TextToTranslate("Tladeni", "%1[*] – Ladění – Ferolka")},
    PageText{"unsaved", TextToTranslate("Tladeni", "Sešit ladění má neuložené změny. Uložit je?")},
    PageText{"unsavedNamed", TextToTranslate("Tladeni", "Sešit „%1“ má neuložené změny. Uložit je?")},
    PageText{"saveAnswer", TextToTranslate("Tladeni", "Uložit")},
    PageText{"dontSave", TextToTranslate("Tladeni", "Neukládat")},
    PageText{"cancel", TextToTranslate("Tladeni", "Zrušit")},
    PageText{"untitled", TextToTranslate("Tladeni", "Sešit ladění")},
};

} // namespace

std::optional<TunedGun> ConvertedSessionGun(const Notebook& notebook, char separator) {
    const FieldTexts fields = WithSeparator(notebook.Gun.Fields, separator);
    auto scratch = std::make_unique<ModelParameters>();
    // A trial conversion whose numbers are thrown away: only whether it completed matters. It
    // reads the same texts and separator as ConvertGun below, which is reached only after it
    // succeeds.
    if (!ConvertFieldTexts(fields, separator, *scratch).Completed()) return std::nullopt;
    return ConvertGun(notebook.Gun.WeaponName, fields, separator, notebook.EnergyLimitJ);
}

PageTextGroup SessionTexts() {
    return {"session", "Tladeni", SessionPageTexts};
}

Notebook NotebookArgument(const PageCall& call) {
    const auto found = call.Arguments.find("notebook");
    if (found == call.Arguments.end()) ShowErrorAndAbort("missing argument \"notebook\"");
    // ParseNotebook takes text, so the argument is written back to JSON text and goes through the
    // notebook parser's own checks.
    NotebookReading reading = ParseNotebook(found->dump());
    if (!reading.Ok()) ShowErrorAndAbort(NotebookText(reading, ""));
    return std::move(reading.Contents);
}

bool HasGun(const Notebook& notebook) {
    const FieldTexts& fields = notebook.Gun.Fields;
    // One filled field is enough to count as a gun. The weapon's name is not looked at, so a named
    // notebook with sixteen empty fields has none.
    return std::any_of(fields.begin(), fields.end(), [](const std::string& text) { return !text.empty(); });
}

TunedGun SessionGun(const PageCall& call, const Notebook& notebook) {
    // Asked before converting, so that an empty notebook is answered with the message about a
    // missing gun and not with one about a field.
    if (!HasGun(notebook)) ShowErrorAndAbort(NoGunText());
    const char separator = call.DecimalSeparator;
    return ConvertGun(notebook.Gun.WeaponName, WithSeparator(notebook.Gun.Fields, separator), separator,
                      notebook.EnergyLimitJ);
}

Json NotebookObject(const Notebook& notebook) {
    return Json::parse(NotebookJson(notebook));
}

Json NewNotebookCommand(const PageCall&) {
    return {{"notebook", NotebookObject(Notebook{})}};
}

Json OpenNotebookCommand(const PageCall& call) {
    const NotebookReading reading = ReadNotebookFile(TextArgument(call, "path"));
    // "name" serves only this message and is read only on failure; the file itself is found by
    // "path".
    if (!reading.Ok()) ShowErrorAndAbort(NotebookText(reading, TextArgument(call, "name")));
    // The separate field texts are adapted to the page's separator, while the notebook goes back
    // with its texts as they were read.
    const FieldTexts fields = WithSeparator(reading.Contents.Gun.Fields, call.DecimalSeparator);
    return {{"notebook", NotebookObject(reading.Contents)},
            {"name", reading.Contents.Gun.WeaponName},
            {"fields", fields}};
}

Json SaveNotebookCommand(const PageCall& call) {
    const std::string path = TextArgument(call, "path");
    // The path is returned only after the write reports success; otherwise the command ends with
    // the message.
    if (!WriteNotebookFile(path, NotebookArgument(call)))
        ShowErrorAndAbort(CatalogueText(ReportNotSavedText));
    return {{"path", path}};
}

Json TakeGunCommand(const PageCall& call) {
    const FieldTexts fields = FieldsArgument(call);
    const std::string name = TextArgument(call, "name");
    // The converted gun is dropped: the call is there to try the texts before they are taken, and
    // the answer carries them as typed.
    ConvertGun(name, fields, call.DecimalSeparator, MaxPelletEnergy);
    // A notebook that is empty apart from the gun is written out to give "gun" the form it has in
    // a full notebook. Only that part is returned, so the page's strings and settings are not
    // replaced.
    Notebook taken;
    taken.Gun = {name, fields};
    return {{"gun", NotebookObject(taken)["gun"]}};
}

Json SessionBarCommand(const PageCall& call) {
    const Notebook notebook = NotebookArgument(call);
    const std::optional<TunedGun> gun = ConvertedSessionGun(notebook, call.DecimalSeparator);
    const FieldsComparison comparison =
        CompareFields(gun, TextArgument(call, "name"), FieldsArgument(call), call.DecimalSeparator);
    Json limits = Json::array();
    bool listed = false;
    for (const LegalLimit& limit : LegalLimits()) {
        limits.push_back(
            {{"joules", limit.Joules}, {"text", LegalLimitText(limit.Joules, call.DecimalSeparator)}});
        // The earlier value is carried along so that a later limit cannot undo a match. With 10
        // and 20 listed and 15 in the notebook, it stays false and 15 is appended last; with 10 in
        // the notebook nothing is added.
        listed = listed || limit.Joules == notebook.LegalLimitJ;
    }
    // A notebook's limit none of the list's joins it, as in the tuning window.
    if (!listed)
        limits.push_back({{"joules", notebook.LegalLimitJ},
                          {"text", LegalLimitText(notebook.LegalLimitJ, call.DecimalSeparator)}});
    // A gun that did not convert is sent as null, which the page can tell from a line of text. The
    // ceiling below comes from EnergyLimitJ, a value separate from the legal limit handled above.
    return {{"gun", gun ? Json(GunLine(*gun, call.DecimalSeparator)) : Json()},
            {"comparison",
             {{"text", comparison.Text},
              {"differences", comparison.Differences},
              {"standsOut", comparison.StandsOut}}},
            {"limits", std::move(limits)},
            {"ceiling", EnergyCeilingText(notebook.EnergyLimitJ, call.DecimalSeparator)}};
}

} // namespace ferolka::web

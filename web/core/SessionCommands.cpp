#include "web/core/SessionCommands.h"

#include <algorithm>

#include "files/NotebookFile.h"
#include "frontend/CommandBoundary.h"
#include "frontend/MessageCatalogue.h"
#include "web/core/PageTexts.h"

namespace ferolka::web {

Notebook NotebookArgument(const PageCall& call) {
    const auto found = call.Arguments.find("notebook");
    if (found == call.Arguments.end()) ShowErrorAndAbort("missing argument \"notebook\"");
    NotebookReading reading = ParseNotebook(found->dump());
    if (!reading.Ok()) ShowErrorAndAbort(NotebookText(reading, ""));
    return std::move(reading.Contents);
}

bool HasGun(const Notebook& notebook) {
    const FieldTexts& fields = notebook.Gun.Fields;
    return std::any_of(fields.begin(), fields.end(), [](const std::string& text) { return !text.empty(); });
}

TunedGun SessionGun(const PageCall& call, const Notebook& notebook) {
    if (!HasGun(notebook)) ShowErrorAndAbort(Translate("Tladeni", NoGunText));
    return ConvertedGun(notebook.Gun.WeaponName, notebook.Gun.Fields, call.DecimalSeparator,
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
    if (!reading.Ok()) ShowErrorAndAbort(NotebookText(reading, TextArgument(call, "name")));
    return {{"notebook", NotebookObject(reading.Contents)}};
}

Json SaveNotebookCommand(const PageCall& call) {
    const std::string path = TextArgument(call, "path");
    if (!WriteNotebookFile(path, NotebookArgument(call)))
        ShowErrorAndAbort(CatalogueText(ReportNotSavedText));
    return {{"path", path}};
}

} // namespace ferolka::web

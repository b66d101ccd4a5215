#include "cli/OutputFile.h"

#include "files/AtomicFile.h"
#include "frontend/CommandBoundary.h"
#include "frontend/MessageCatalogue.h"

namespace ferolka::cli {

void WriteOutputFile(const std::filesystem::path& path, std::string_view bytes, CliPresenter& presenter) {
    presenter.SetFile(path);
    if (!WriteFileAtomically(path, bytes)) ShowErrorAndAbort(CatalogueText(ReportNotSavedText));
}

} // namespace ferolka::cli

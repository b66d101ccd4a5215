#include "cli/OutputFile.h"

#include "files/AtomicFile.h"
#include "files/ReportWriter.h"
#include "platform/Errors.h"

namespace ferolka::cli {

void WriteOutputFile(const std::filesystem::path& path, std::string_view bytes, CliPresenter& presenter) {
    presenter.SetFile(path);
    if (!WriteFileAtomically(path, bytes)) ShowErrorAndAbort(ReportNotSavedText);
}

} // namespace ferolka::cli

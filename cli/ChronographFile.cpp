#include "cli/ChronographFile.h"

#include "frontend/CommandBoundary.h"
#include "frontend/MessageCatalogue.h"

namespace ferolka::cli {

ChronographString ReadChronographString(const std::filesystem::path& file, CliPresenter& presenter) {
    presenter.SetFile(file);
    ChronographReading reading = ReadChronographFile(file);
    if (!reading.Ok()) ShowErrorAndAbort(ChronographText(reading));
    return std::move(reading.String);
}

} // namespace ferolka::cli

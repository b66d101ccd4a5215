#pragma once
// A chronograph string as the commands take it: read from its file, or the end of the command
// with the reader's message naming the file.

#include <filesystem>

#include "cli/CliPresenter.h"
#include "files/ChronographReader.h"

namespace ferolka::cli {

// Leaves the presenter naming the file.
ChronographString ReadChronographString(const std::filesystem::path& file, CliPresenter& presenter);

} // namespace ferolka::cli

#pragma once
// Writing one output file of a command.

#include <filesystem>
#include <string_view>

#include "cli/CliPresenter.h"

namespace ferolka::cli {

// Replaces path with bytes whole, or leaves it as it was and ends the command with
// "Soubor neuložen" naming the file.
void WriteOutputFile(const std::filesystem::path& path, std::string_view bytes, CliPresenter& presenter);

} // namespace ferolka::cli

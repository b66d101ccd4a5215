#pragma once
// Writing an output file so that it is either replaced whole or left as it was.

#include <filesystem>
#include <string_view>

namespace ferolka {

// Writes bytes to a temporary file beside path and renames it over path only when all of it is
// written. Returns false when that fails (folder missing or not writable, path is a folder, disk
// full); an existing file at path is then unchanged and no temporary file is left behind.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace ferolka

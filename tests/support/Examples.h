#pragma once
// The example guns and chronograph strings of examples/, which the tests run as a user would.
// The test target defines FEROLKA_SOURCE_DIR.

#include <filesystem>

namespace ferolka::test {

inline const std::filesystem::path ExamplesDir = std::filesystem::path(FEROLKA_SOURCE_DIR) / "examples";

} // namespace ferolka::test

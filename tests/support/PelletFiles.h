#pragma once
// The pellet catalogue in tests: the shipped file of the source tree, a user's own pellets.csv in a
// folder of its own, and the grain figure a source cell quotes. The test target defines
// FEROLKA_SOURCE_DIR.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include "tests/support/FileBytes.h"

namespace ferolka::test {

inline const std::filesystem::path ShippedPellets =
    std::filesystem::path(FEROLKA_SOURCE_DIR) / "data" / "pellets.csv";

// The grains a source cell quotes ("JSB catalogue: 8.44 gr" gives 8.44), read here apart from the
// program's number texts.
inline std::optional<double> GrainsQuoted(const std::string& source) {
    static const std::regex grains(R"(([0-9]+(\.[0-9]+)?) gr\b)");
    std::smatch match;
    if (!std::regex_search(source, match, grains)) return std::nullopt;
    return std::strtod(match[1].str().c_str(), nullptr);
}

// A user's data folder ($XDG_DATA_HOME) under root, with pellets.csv of the given bytes; returns
// the file's path.
inline std::filesystem::path WriteUserPellets(const std::filesystem::path& dataHome,
                                              const std::string& bytes) {
    std::filesystem::create_directories(dataHome / "ferolka");
    const std::filesystem::path file = dataHome / "ferolka" / "pellets.csv";
    WriteBytes(file, bytes);
    return file;
}

} // namespace ferolka::test

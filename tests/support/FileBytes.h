#pragma once
// Whole files as bytes, for tests that compare what was written byte for byte.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace ferolka::test {

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace ferolka::test

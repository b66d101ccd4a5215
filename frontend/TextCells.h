#pragma once
// Small text helpers both front ends write tables and titles with.

#include <string>
#include <vector>

namespace ferolka {

// A table as rows of cells, the first row its header.
using TextRows = std::vector<std::vector<std::string>>;

// The text without its leading and trailing blanks (a loaded name keeps one at each end).
inline std::string Trimmed(const std::string& text) {
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return "";
    return text.substr(begin, text.find_last_not_of(' ') + 1 - begin);
}

// A CSV cell: quoted when it holds a separator, a quote or a line end.
inline std::string CsvCell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace ferolka

#pragma once
// Lines of a text and cells of a CSV line, as the command line writes them.

#include <string>
#include <vector>

namespace ferolka::test {

// The lines of text, each without its line end (a last line without one counts too).
inline std::vector<std::string> Lines(const std::string& text, const std::string& lineEnd = "\n") {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find(lineEnd, start)) != std::string::npos; start = end + lineEnd.size())
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The cells of a CSV line without quoted cells.
inline std::vector<std::string> CsvCells(const std::string& line) {
    std::vector<std::string> cells;
    size_t begin = 0;
    for (size_t end; (end = line.find(',', begin)) != std::string::npos; begin = end + 1)
        cells.push_back(line.substr(begin, end - begin));
    cells.push_back(line.substr(begin));
    return cells;
}

} // namespace ferolka::test

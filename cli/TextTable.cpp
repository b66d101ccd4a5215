/*
 * Lays out a table in two passes: the first finds the widest cell of each column, the second pads
 * to it. Both measure with TextWidth, so the padding length cannot go below zero.
 */
#include "cli/TextTable.h"

#include <algorithm>

namespace ferolka::cli {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "č" is C4 8D and counts as
// one.
std::size_t TextWidth(std::string_view text) {
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

std::string FormatTable(const std::vector<std::vector<std::string>>& rows,
                        const std::vector<bool>& leftAligned) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        if (widths.size() < row.size()) widths.resize(row.size(), 0);
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], TextWidth(row[c]));
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) line += "  ";
            const std::string padding(widths[c] - TextWidth(row[c]), ' ');
            const bool left = c < leftAligned.size() && leftAligned[c];
            line += left ? row[c] + padding : padding + row[c];
        }
        // Left-aligned or empty cells at the end of a row leave blanks behind.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        text += line + '\n';
    }
    return text;
}

} // namespace ferolka::cli

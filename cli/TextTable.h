#pragma once
// Plain-text tables for the terminal: columns padded to their widest cell, counted in characters
// (UTF-8), so Czech headers line up as well as numbers do.

#include <string>
#include <string_view>
#include <vector>

namespace ferolka::cli {

// The number of characters (code points) of a UTF-8 text.
std::size_t TextWidth(std::string_view text);

// One line per row, cells separated by two blanks and padded: to the left in the columns listed
// in leftAligned, else to the right. Rows may be shorter than others. Each line ends in "\n"
// without trailing blanks.
std::string FormatTable(const std::vector<std::vector<std::string>>& rows,
                        const std::vector<bool>& leftAligned);

} // namespace ferolka::cli

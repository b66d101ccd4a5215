#pragma once
// What the readers of text files from outside share (chronograph strings, the pellet catalogue,
// drag tables, notebooks): the whole file read with a size limit, its lines, and the small text
// helpers of their parsers (Trimmed among them). Standard library, the input file's opening
// (InputFile.h) and the trimming of blanks only.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/InputFile.h"
#include "platform/TrimmedText.h"

namespace ferolka::text_file {

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// How many bytes of an offending cell a message quotes.
inline constexpr std::size_t LongestQuotedText = 60;

enum class FileRead : std::uint8_t { Read, NotRead, TooLarge };

struct WholeFile {
    FileRead Outcome = FileRead::Read;
    FileAccess Access = FileAccess::Opened; // NotRead: why
};

// The bytes of the file at path. Read as it goes, so that a file larger than largest is refused
// before it is held; a file that cannot be opened or read (a folder, a FIFO, a device, ...) is
// NotRead, with the reason.
inline WholeFile ReadWholeFile(const std::filesystem::path& path, std::uintmax_t largest,
                               std::string& bytes) {
    bytes.clear();
    InputFile file(path);
    if (!file.IsOpen()) return {FileRead::NotRead, file.Access()};
    char buffer[65536];
    std::ptrdiff_t count;
    while ((count = file.Read(buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, static_cast<std::size_t>(count));
        if (bytes.size() > largest) return {FileRead::TooLarge, FileAccess::Opened};
    }
    if (count < 0) return {FileRead::NotRead, file.Access()};
    return {};
}

// The line breaks of the text: LF, CR LF or a lone CR, each one break.
inline std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(begin, i - begin));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        begin = i + 1;
    }
    if (begin < text.size()) lines.push_back(text.substr(begin));
    return lines;
}

// A control byte that no text file holds (a tab and the line ends are text).
inline bool IsControl(unsigned char c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F;
}

// The line (from 1, counted as SplitLines does) of the first control byte of text; 0 when it has
// none. A file with one is not text, whatever it starts like.
inline int LineOfControlByte(std::string_view text) {
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (IsControl(c)) return line;
        if (c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++line;
    }
    return 0;
}

// The text without the byte order mark it may start with.
inline std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    return text;
}

// The text without the byte-order marks a phone app writes at the start of any line (and at the
// end of the last): a zero-width character that no cell means. The chronograph reader drops them
// before it splits the lines.
inline std::string WithoutByteOrderMarks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, ByteOrderMark.size()) == ByteOrderMark) {
            i += ByteOrderMark.size() - 1;
            continue;
        }
        out += text[i];
    }
    return out;
}

// ASCII letters in lower case; other bytes as they are.
inline std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// A piece of the file as a message quotes it: at most LongestQuotedText bytes, cut between
// characters with "…" marking the cut, every byte that is not printable or not in a valid UTF-8
// sequence shown as '?', so that the message stays text.
inline std::string Quoted(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = byte < 0x80                    ? 1
                             : byte >= 0xC2 && byte <= 0xDF ? 2
                             : byte >= 0xE0 && byte <= 0xEF ? 3
                             : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                            : 0;
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (valid && length == 3) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            valid = !(byte == 0xE0 && second < 0xA0) && !(byte == 0xED && second >= 0xA0);
        }
        if (valid && length == 4) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            valid = !(byte == 0xF0 && second < 0x90) && !(byte == 0xF4 && second >= 0x90);
        }
        if (!valid || (length == 1 && (byte < 0x20 || byte == 0x7F))) length = 0;
        if (out.size() + std::max<std::size_t>(length, 1) > LongestQuotedText) return out + "…";
        if (length == 0) {
            out += '?';
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

// The cells of one CSV line: separated by separator, a cell in double quotes may hold it, and ""
// inside quotes is one quote. QuoteOpen when the line ends inside quotes.
struct CsvCells {
    std::vector<std::string> Cells;
    bool QuoteOpen = false;
};
inline CsvCells SplitCsvCells(std::string_view line, char separator) {
    CsvCells split{std::vector<std::string>(1), false};
    std::vector<std::string>& cells = split.Cells;
    bool& quoted = split.QuoteOpen;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cells.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cells.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return split;
}

} // namespace ferolka::text_file

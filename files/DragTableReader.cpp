#include "files/DragTableReader.h"

#include <cmath>
#include <fstream>
#include <vector>

#include "platform/NumberText.h"

namespace ferolka {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t LongestQuotedText = 60;

bool IsControl(unsigned char c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// At most LongestQuotedText bytes, cut between UTF-8 characters, "…" marking the cut.
std::string Shortened(std::string_view text) {
    if (text.size() <= LongestQuotedText) return std::string(text);
    std::size_t end = LongestQuotedText;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end)) + "…";
}

DragTableReading Refusal(DragTableOutcome outcome, int line, std::string_view text = {}) {
    DragTableReading reading;
    reading.Outcome = outcome;
    reading.Line = line;
    reading.Text = Shortened(text);
    return reading;
}

// The cells of a line: split at ';' or a tab where the line has one (either decimal mark in
// the cells), otherwise at ','.
std::vector<std::string_view> Cells(std::string_view line, char& decimal) {
    char separator = ',';
    decimal = '.';
    if (line.find(';') != std::string_view::npos) {
        separator = ';';
        decimal = 0;
    } else if (line.find('\t') != std::string_view::npos) {
        separator = '\t';
        decimal = 0;
    }
    std::vector<std::string_view> cells;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = line.find(separator, begin);
        cells.push_back(Trimmed(line.substr(begin, end == std::string_view::npos ? end : end - begin)));
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    return cells;
}

NumberReading ReadCell(std::string_view cell, char decimal) {
    if (decimal == 0) decimal = cell.find(',') != std::string_view::npos ? ',' : '.';
    return ReadNumber(cell, decimal);
}

bool IsWordy(std::string_view cell) {
    for (char c : cell)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

} // namespace

DragTableReading ParseDragTable(std::string_view bytes) {
    int line = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (IsControl(c)) return Refusal(DragTableOutcome::Binary, line);
        if (c == '\n' || (c == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++line;
    }
    if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());

    DragTableReading reading;
    bool headerAllowed = true;
    line = 0;
    std::size_t begin = 0;
    while (begin <= bytes.size()) {
        std::size_t end = begin;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const std::string_view text = Trimmed(bytes.substr(begin, end - begin));
        ++line;
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
            ++end;
        begin = end + 1;
        if (text.empty() || text.starts_with('#')) continue;

        char decimal = '.';
        const std::vector<std::string_view> cells = Cells(text, decimal);
        if (cells.size() != 2) return Refusal(DragTableOutcome::WrongCellCount, line, text);
        if (headerAllowed && (IsWordy(cells[0]) || IsWordy(cells[1])) && !ReadCell(cells[0], decimal).Ok()) {
            headerAllowed = false; // the header: words, not a number
            continue;
        }
        headerAllowed = false;
        const NumberReading mach = ReadCell(cells[0], decimal);
        if (!mach.Ok()) return Refusal(DragTableOutcome::NotANumber, line, cells[0]);
        const NumberReading cd = ReadCell(cells[1], decimal);
        if (!cd.Ok()) return Refusal(DragTableOutcome::NotANumber, line, cells[1]);
        if (!(mach.Value >= 0 && mach.Value <= HighestDragTableMach))
            return Refusal(DragTableOutcome::BadMach, line, cells[0]);
        if (!reading.Table.Mach.empty() && !(mach.Value > reading.Table.Mach.back()))
            return Refusal(DragTableOutcome::MachNotRising, line, cells[0]);
        if (!(cd.Value > 0) || !std::isfinite(cd.Value))
            return Refusal(DragTableOutcome::BadCd, line, cells[1]);
        reading.Table.Mach.push_back(mach.Value);
        reading.Table.Cd.push_back(cd.Value);
    }
    if (reading.Table.Mach.size() < 2) return Refusal(DragTableOutcome::TooFewPoints, 0);
    return reading;
}

DragTableReading ReadDragTableFile(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return Refusal(DragTableOutcome::FileNotRead, 0);
    std::ifstream in(path, std::ios::binary);
    if (!in) return Refusal(DragTableOutcome::FileNotRead, 0);
    std::string bytes;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > LargestDragTableFile) return Refusal(DragTableOutcome::TooLarge, 0);
    }
    if (in.bad()) return Refusal(DragTableOutcome::FileNotRead, 0);
    return ParseDragTable(bytes);
}

} // namespace ferolka

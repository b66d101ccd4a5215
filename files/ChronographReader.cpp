#include "files/ChronographReader.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/NumberText.h"

namespace ferolka {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t LongestQuotedText = 60;

// The line breaks of the text: LF, CR LF or a lone CR, each one break.
std::vector<std::string_view> SplitLines(std::string_view text) {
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

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// At most LongestQuotedText bytes, cut before a character rather than inside one.
std::string Shortened(std::string_view text) {
    if (text.size() <= LongestQuotedText) return std::string(text);
    std::size_t end = LongestQuotedText;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end)) + "…";
}

// The cells of one CSV line: separated by separator, a cell in double quotes may hold it, and
// "" inside quotes is one quote.
std::vector<std::string> SplitCells(std::string_view line, char separator) {
    std::vector<std::string> cells(1);
    bool quoted = false;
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
    return cells;
}

bool AllBlank(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return Trimmed(c).empty(); });
}

// Blanks phones put between groups of digits: the space, the no-break space (U+00A0) and the
// narrow no-break space (U+202F).
std::string WithoutGroupBlanks(std::string_view text) {
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        if (text.substr(i, 2) == "\xC2\xA0") {
            ++i;
            continue;
        }
        if (text.substr(i, 3) == "\xE2\x80\xAF") {
            i += 2;
            continue;
        }
        kept += text[i];
    }
    return kept;
}

// What a phone's number cell says about the decimal separator: the mark that follows the last
// digit group when both marks appear ("1,012.4", "1.012,4"), or a lone mark not followed by
// exactly three digits ("176,40", "612.4"). 0 when the cell does not tell ("612", "1,012").
char DecimalMarkShownBy(std::string_view text) {
    const std::size_t comma = text.rfind(','), point = text.rfind('.');
    if (comma != std::string_view::npos && point != std::string_view::npos) return comma > point ? ',' : '.';
    const std::size_t mark = comma != std::string_view::npos ? comma : point;
    if (mark == std::string_view::npos || text.find(text[mark]) != mark) return 0;
    std::size_t digits = 0;
    while (mark + 1 + digits < text.size() && text[mark + 1 + digits] >= '0' &&
           text[mark + 1 + digits] <= '9')
        ++digits;
    return digits == 3 ? 0 : text[mark];
}

// A number cell written with the decimal mark decimal (',' or '.'); the other mark, and a mark
// that appears more than once, separate thousands.
NumberReading ReadGroupedNumber(std::string_view cell, char decimal) {
    std::string text = WithoutGroupBlanks(Trimmed(cell));
    const std::size_t comma = text.rfind(','), point = text.rfind('.');
    char mark = decimal;
    if (comma != std::string::npos && point != std::string::npos) mark = comma > point ? ',' : '.';
    const char grouping = mark == ',' ? '.' : ',';
    if (std::count(text.begin(), text.end(), mark) > 1) std::erase(text, mark);
    std::erase(text, grouping);
    return ReadNumber(text, mark);
}

// A number cell with either decimal mark and no grouping: LabRadar's cells and plain lists.
NumberReading ReadPlainNumber(std::string_view cell) {
    const std::string_view text = Trimmed(cell);
    return ReadNumber(text, text.find(',') != std::string_view::npos ? ',' : '.');
}

ChronographReading Refusal(ChronographOutcome outcome, int line, std::string_view text = {}) {
    ChronographReading reading;
    reading.Outcome = outcome;
    reading.Line = line;
    reading.Text = Shortened(text);
    return reading;
}

// One shot's velocity from its cell; metresPerUnit converts it to m/s.
std::optional<ChronographReading> AddVelocity(ChronographString& string, const NumberReading& reading,
                                              std::string_view cell, double metresPerUnit, int line) {
    const std::string_view text = Trimmed(cell);
    if (!reading.Ok()) return Refusal(ChronographOutcome::NotANumber, line, text);
    if (!(reading.Value > 0)) return Refusal(ChronographOutcome::NotPositive, line, text);
    const double velocity = reading.Value * metresPerUnit;
    if (!(velocity <= HighestChronographVelocity)) return Refusal(ChronographOutcome::TooFast, line, text);
    string.Velocities.push_back(velocity);
    return std::nullopt;
}

// A pellet weight cell: empty or zero (a weight nobody entered) gives none.
std::optional<ChronographReading> SetWeight(ChronographString& string, const NumberReading& reading,
                                            std::string_view cell, double gramsPerUnit, int line) {
    const std::string_view text = Trimmed(cell);
    if (text.empty()) return std::nullopt;
    if (!reading.Ok() || reading.Value < 0) return Refusal(ChronographOutcome::BadWeight, line, text);
    if (reading.Value > 0) string.PelletMassG = reading.Value * gramsPerUnit;
    return std::nullopt;
}

struct NumberedLine {
    int Number; // 1-based, as an editor counts
    std::string_view Text;
};

// Lines that hold something, with their numbers.
std::vector<NumberedLine> FilledLines(const std::vector<std::string_view>& lines) {
    std::vector<NumberedLine> filled;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!Trimmed(lines[i]).empty()) filled.push_back({static_cast<int>(i) + 1, lines[i]});
    return filled;
}

bool IsWholeNumber(std::string_view text) {
    text = Trimmed(text);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

ChronographReading ParseXero(const std::vector<std::string_view>& lines) {
    ChronographReading reading;
    ChronographString& string = reading.String;
    string.Format = ChronographFormat::XeroCsv;
    const std::vector<NumberedLine> filled = FilledLines(lines);
    if (filled.size() < 2) return Refusal(ChronographOutcome::NoShots, 0);

    // The header's speed column names its unit in parentheses; the words may be translated.
    const NumberedLine header = filled[1];
    const std::vector<std::string> headerCells = SplitCells(header.Text, ',');
    const std::string speedTitle = headerCells.size() > 1 ? headerCells[1] : "";
    const std::size_t open = speedTitle.rfind('('), close = speedTitle.rfind(')');
    const std::string unit =
        open != std::string::npos && close != std::string::npos && close > open
            ? Lower(Trimmed(std::string_view(speedTitle).substr(open + 1, close - open - 1)))
            : "";
    double metresPerUnit = 1;
    if (unit == "fps" || unit == "ft/s") {
        string.Unit = VelocityUnit::FeetPerSecond;
        metresPerUnit = MetresPerFoot;
    } else if (unit == "mps" || unit == "m/s") {
        string.Unit = VelocityUnit::MetresPerSecond;
    } else {
        return Refusal(ChronographOutcome::UnknownUnit, header.Number, unit.empty() ? speedTitle : unit);
    }

    // Shot rows start with the shot number; a row starting with "-" (or anything that is not a
    // shot number) ends them and the summary block follows.
    std::size_t row = 2;
    std::vector<std::pair<NumberedLine, std::string>> shots;
    for (; row < filled.size(); ++row) {
        std::vector<std::string> cells = SplitCells(filled[row].Text, ',');
        if (!IsWholeNumber(cells[0])) break;
        shots.push_back({filled[row], cells.size() > 1 ? cells[1] : ""});
    }
    if (shots.empty()) return Refusal(ChronographOutcome::HeaderWithoutShots, header.Number);

    char decimal = 0;
    for (const auto& shot : shots)
        if (!decimal) decimal = DecimalMarkShownBy(WithoutGroupBlanks(Trimmed(shot.second)));
    if (!decimal) decimal = '.';
    for (const auto& [line, cell] : shots)
        if (auto refusal =
                AddVelocity(string, ReadGroupedNumber(cell, decimal), cell, metresPerUnit, line.Number))
            return *refusal;

    // The summary: average, SD, spread, then the projectile weight in grains. Only the weight is
    // used; it is found by its place, as its label may be translated.
    if (row < filled.size() && Trimmed(filled[row].Text).starts_with('-')) ++row;
    constexpr std::size_t WeightRow = 3;
    if (row + WeightRow < filled.size()) {
        const NumberedLine weightLine = filled[row + WeightRow];
        const std::vector<std::string> cells = SplitCells(weightLine.Text, ',');
        const std::string cell = cells.size() > 1 ? cells[1] : "";
        if (auto refusal =
                SetWeight(string, ReadGroupedNumber(cell, decimal), cell, GramsPerGrain, weightLine.Number))
            return *refusal;
    }
    return reading;
}

ChronographReading ParseLabRadar(const std::vector<std::string_view>& lines) {
    ChronographReading reading;
    ChronographString& string = reading.String;
    string.Format = ChronographFormat::LabRadarCsv;
    const std::string_view first = Trimmed(lines[0]);
    const char separator = first.size() > 4 ? first[4] : ';';

    // The key;value block, up to the table's header.
    std::optional<double> metresPerUnit, gramsPerUnit;
    int weightUnitLine = 0;
    std::string weightUnit;
    std::size_t i = 1;
    for (; i < lines.size(); ++i) {
        const std::vector<std::string> cells = SplitCells(lines[i], separator);
        const std::string key = Lower(Trimmed(cells[0]));
        const std::string value = cells.size() > 1 ? std::string(Trimmed(cells[1])) : "";
        const int line = static_cast<int>(i) + 1;
        if (key == "shot id") break;
        if (key == "units velocity") {
            const std::string unit = Lower(value);
            if (unit == "fps" || unit == "ft/s") {
                metresPerUnit = MetresPerFoot;
                string.Unit = VelocityUnit::FeetPerSecond;
            } else if (unit == "m/s" || unit == "mps") {
                metresPerUnit = 1;
                string.Unit = VelocityUnit::MetresPerSecond;
            } else {
                return Refusal(ChronographOutcome::UnknownUnit, line, value);
            }
        } else if (key == "units weight") {
            weightUnitLine = line;
            weightUnit = value;
            const std::string unit = Lower(value);
            if (unit == "grain" || unit == "grains" || unit == "gr") gramsPerUnit = GramsPerGrain;
            if (unit == "gram" || unit == "grams" || unit == "g") gramsPerUnit = 1;
        }
    }
    if (i == lines.size()) return Refusal(ChronographOutcome::NoShots, 0);
    const int headerLine = static_cast<int>(i) + 1;
    if (!metresPerUnit) return Refusal(ChronographOutcome::UnknownUnit, headerLine);

    const std::vector<std::string> header = SplitCells(lines[i], separator);
    std::optional<std::size_t> velocityColumn, weightColumn;
    for (std::size_t c = 0; c < header.size(); ++c) {
        const std::string title = Lower(Trimmed(header[c]));
        if (title == "v0") velocityColumn = c;
        if (title.starts_with("proj. weight") || title.starts_with("proj weight")) weightColumn = c;
    }
    if (!velocityColumn) return Refusal(ChronographOutcome::NoVelocityColumn, headerLine);

    // Shot rows up to the first blank one.
    for (++i; i < lines.size(); ++i) {
        const std::vector<std::string> cells = SplitCells(lines[i], separator);
        if (AllBlank(cells)) break;
        const int line = static_cast<int>(i) + 1;
        const std::string cell = *velocityColumn < cells.size() ? cells[*velocityColumn] : "";
        if (auto refusal = AddVelocity(string, ReadPlainNumber(cell), cell, *metresPerUnit, line))
            return *refusal;
        const std::string weight = weightColumn && *weightColumn < cells.size() ? cells[*weightColumn] : "";
        if (!string.PelletMassG && !Trimmed(weight).empty()) {
            if (!gramsPerUnit)
                return Refusal(ChronographOutcome::UnknownWeightUnit,
                               weightUnitLine ? weightUnitLine : headerLine, weightUnit);
            if (auto refusal = SetWeight(string, ReadPlainNumber(weight), weight, *gramsPerUnit, line))
                return *refusal;
        }
    }
    if (string.Velocities.empty()) return Refusal(ChronographOutcome::HeaderWithoutShots, headerLine);
    return reading;
}

// "176.4", "176,4 m/s", "580 fps", "580ft/s".
ChronographReading ParsePlainList(const std::vector<std::string_view>& lines) {
    ChronographReading reading;
    ChronographString& string = reading.String;
    string.Format = ChronographFormat::PlainList;
    bool metres = false, feet = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view text = Trimmed(lines[i]);
        if (text.empty() || text.starts_with('#')) continue;
        const int line = static_cast<int>(i) + 1;
        const std::size_t numberEnd = text.find_first_not_of("0123456789+-.,eE");
        const std::string_view number = text.substr(0, numberEnd);
        const std::string unit =
            numberEnd == std::string_view::npos ? "" : Lower(Trimmed(text.substr(numberEnd)));
        const NumberReading value = ReadPlainNumber(number);
        if (!value.Ok()) return Refusal(ChronographOutcome::NotANumber, line, text);
        double metresPerUnit = 1;
        if (unit.empty() || unit == "m/s") {
            metres = true;
        } else if (unit == "fps" || unit == "ft/s") {
            feet = true;
            metresPerUnit = MetresPerFoot;
        } else {
            return Refusal(ChronographOutcome::UnknownUnit, line, Trimmed(text.substr(numberEnd)));
        }
        if (auto refusal = AddVelocity(string, value, number, metresPerUnit, line)) return *refusal;
    }
    if (string.Velocities.empty()) return Refusal(ChronographOutcome::NoShots, 0);
    string.Unit = metres && feet ? VelocityUnit::Mixed
                  : feet         ? VelocityUnit::FeetPerSecond
                                 : VelocityUnit::MetresPerSecond;
    return reading;
}

} // namespace

ChronographReading ParseChronograph(std::string_view bytes) {
    // A control character means the file is not text at all, whatever it starts like.
    int line = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (IsControl(c)) return Refusal(ChronographOutcome::Binary, line);
        if (c == '\n' || (c == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++line;
    }
    if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
    const std::vector<std::string_view> lines = SplitLines(bytes);
    if (lines.empty()) return Refusal(ChronographOutcome::NoShots, 0);

    const std::string_view first = Trimmed(lines[0]);
    if (Lower(first.substr(0, 4)) == "sep=") return ParseLabRadar(lines);
    if (first.starts_with('"')) return ParseXero(lines);
    return ParsePlainList(lines);
}

ChronographReading ReadChronographFile(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return Refusal(ChronographOutcome::FileNotRead, 0);
    std::ifstream in(path, std::ios::binary);
    if (!in) return Refusal(ChronographOutcome::FileNotRead, 0);
    std::string bytes;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > LargestChronographFile) return Refusal(ChronographOutcome::TooLarge, 0);
    }
    if (in.bad()) return Refusal(ChronographOutcome::FileNotRead, 0);
    return ParseChronograph(bytes);
}

} // namespace ferolka

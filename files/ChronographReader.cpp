#include "files/ChronographReader.h"

#include <algorithm>
#include <system_error>

#include "files/ChronographCells.h"
#include "files/FitDecoder.h"
#include "files/LabRadarReader.h"
#include "files/MagnetoSpeedReader.h"
#include "files/PlainListReader.h"
#include "files/ProChronoReader.h"
#include "files/SeriesList.h"
#include "files/TextFile.h"
#include "files/XeroCsvReader.h"
#include "files/XlsReader.h"
#include "files/XlsxReader.h"

namespace ferolka {

namespace {

using namespace text_file;
using namespace chronograph;

// The text formats, each told from the content; the first that recognises a file reads it. The
// plain list takes whatever the others leave.
constexpr FormatReader TextReaders[] = {
    {IsLabRadarReport, ReadLabRadarReport},
    {IsProChronoExport, ReadProChronoExport},
    {IsMagnetoSpeedLog, ReadMagnetoSpeedLog},
    {IsXeroCsv, ReadXeroCsv},
    {IsPlainList, ReadPlainList},
};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

enum class Utf16 : std::uint8_t { No, LittleEndian, BigEndian };

// UTF-16 by its byte-order mark, or without one by the zero byte beside the first character
// (every file these readers take starts with an ASCII character).
Utf16 Utf16Of(std::string_view bytes) {
    if (bytes.size() < 2) return Utf16::No;
    const auto b0 = static_cast<unsigned char>(bytes[0]), b1 = static_cast<unsigned char>(bytes[1]);
    if (b0 == 0xFF && b1 == 0xFE) return Utf16::LittleEndian;
    if (b0 == 0xFE && b1 == 0xFF) return Utf16::BigEndian;
    if (bytes.size() % 2 != 0) return Utf16::No;
    if (b0 != 0 && b0 < 0x80 && b1 == 0) return Utf16::LittleEndian;
    if (b0 == 0 && b1 != 0 && b1 < 0x80) return Utf16::BigEndian;
    return Utf16::No;
}

// UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
std::string FromUtf16(std::string_view bytes, Utf16 order) {
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(order == Utf16::LittleEndian ? a | b << 8 : a << 8 | b);
    };
    std::string out;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
            unit(i + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::string WithoutZeroBytes(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != 0) out += c;
    return out;
}

// A LabRadar series folder's name: "SR" and four digits.
bool IsSeriesFolderName(const std::string& name) {
    return name.size() == 6 && name.starts_with("SR") &&
           std::all_of(name.begin() + 2, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The report in a series folder: "SR0001 Report.csv".
std::optional<std::filesystem::path> ReportIn(const std::filesystem::path& folder) {
    const std::filesystem::path report = folder / (folder.filename().string() + " Report.csv");
    std::error_code error;
    if (std::filesystem::is_regular_file(report, error)) return report;
    return std::nullopt;
}

// The series folders of a LabRadar card given as its LBR folder, a folder holding LBR, or one
// series folder; by their numbers. Empty for any other folder.
std::vector<std::filesystem::path> SeriesReports(const std::filesystem::path& folder) {
    if (IsSeriesFolderName(folder.filename().string()) ||
        IsSeriesFolderName(folder.parent_path().filename().string())) {
        const std::filesystem::path series =
            IsSeriesFolderName(folder.filename().string()) ? folder : folder.parent_path();
        if (const auto report = ReportIn(series)) return {*report};
    }
    std::error_code error;
    const std::filesystem::path lbr = folder / "LBR";
    const std::filesystem::path card = std::filesystem::is_directory(lbr, error) ? lbr : folder;
    std::vector<std::filesystem::path> reports;
    for (std::filesystem::directory_iterator entry(card, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!IsSeriesFolderName(entry->path().filename().string())) continue;
        if (const auto report = ReportIn(entry->path())) reports.push_back(*report);
    }
    std::sort(reports.begin(), reports.end());
    return reports;
}

// Each sheet of a ShotView workbook that holds shots, a series each; a workbook without any gives
// its first sheet's refusal (NoShots when it has no sheet).
ChronographReading ReadWorkbook(const SpreadsheetReading& workbook, ChronographFormat format) {
    switch (workbook.Outcome) {
    case SpreadsheetOutcome::Read:
        break;
    case SpreadsheetOutcome::Damaged:
        return Refusal(ChronographOutcome::DamagedWorkbook, 0);
    case SpreadsheetOutcome::TooLarge:
        return Refusal(ChronographOutcome::WorkbookTooLarge, 0);
    case SpreadsheetOutcome::NotBuilt:
        return Refusal(ChronographOutcome::WorkbookNotBuilt, 0);
    }
    SeriesList series;
    std::optional<ChronographReading> refused;
    for (const SheetCells& sheet : workbook.Sheets) {
        std::vector<CellRow> rows;
        for (std::size_t r = 0; r < sheet.Rows.size(); ++r)
            if (!AllBlank(sheet.Rows[r])) rows.push_back({static_cast<int>(r) + 1, sheet.Rows[r]});
        ChronographReading reading = ReadShotViewRows(rows, format);
        if (!reading.Ok()) {
            if (!refused) refused = std::move(reading);
            continue;
        }
        if (auto tooMany = series.Add(std::move(reading.String), 0)) return *tooMany;
    }
    if (series.Empty()) return refused ? *refused : Refusal(ChronographOutcome::NoShots, 0);
    return series.Reading(false);
}

// A .fit file's shots, bounded and checked as a text file's are (the shot's place in the file
// stands for the line), with the session's own figures (the Xero's SD is the population SD).
ChronographReading ReadFit(std::string_view bytes) {
    const FitReading fit = DecodeFit(bytes);
    const std::string offset = std::to_string(fit.Offset);
    switch (fit.Outcome) {
    case FitOutcome::Read:
        break;
    case FitOutcome::NoShots:
        return Refusal(ChronographOutcome::NoShots, 0);
    case FitOutcome::HeaderChecksum:
    case FitOutcome::FileChecksum:
        return Refusal(ChronographOutcome::FitChecksum, 0, offset);
    case FitOutcome::NotFit:
    case FitOutcome::Truncated:
    case FitOutcome::UndefinedMessage:
        return Refusal(ChronographOutcome::DamagedFit, 0, offset);
    }
    ChronographReading reading;
    ChronographString& string = reading.String;
    string.Format = ChronographFormat::XeroFit;
    for (std::size_t i = 0; i < fit.Series.Shots.size(); ++i) {
        const double velocity = fit.Series.Shots[i].VelocityMS;
        if (auto refusal = AddVelocity(string, NumberReading{velocity}, ShortestRoundTrip(velocity, '.'), 1,
                                       static_cast<int>(i) + 1))
            return *refusal;
    }
    if (fit.Series.PelletMassG) {
        const double grams = *fit.Series.PelletMassG;
        if (auto refusal = SetWeight(string, NumberReading{grams}, ShortestRoundTrip(grams, '.'), 1, 0))
            return *refusal;
    }
    const StatedFigures& device = fit.Series.Device;
    const auto shown = [](std::optional<double> figure) {
        return figure && *figure <= HighestChronographVelocity ? figure : std::nullopt;
    };
    string.Device.Mean = shown(device.MeanMS);
    string.Device.StandardDeviation = shown(device.SdMS);
    string.Device.Spread = shown(device.SpreadMS);
    string.Device.PopulationDeviation = string.Device.StandardDeviation.has_value();
    return reading;
}

ChronographReading ReadOneFile(const std::filesystem::path& path) {
    std::string bytes;
    const WholeFile file = ReadWholeFile(path, LargestChronographFile, bytes);
    switch (file.Outcome) {
    case FileRead::NotRead: {
        ChronographReading refused = Refusal(ChronographOutcome::FileNotRead, 0);
        refused.Access = file.Access;
        return refused;
    }
    case FileRead::TooLarge:
        return Refusal(ChronographOutcome::TooLarge, 0);
    case FileRead::Read:
        break;
    }
    if (LooksLikeCompoundFile(bytes)) return ReadWorkbook(ReadXls(path), ChronographFormat::ShotViewXls);
    return ParseChronograph(bytes);
}

} // namespace

ChronographReading ParseChronograph(std::string_view bytes) {
    if (LooksLikeFit(bytes)) return ReadFit(bytes);
    if (LooksLikeZip(bytes)) return ReadWorkbook(ReadXlsx(bytes), ChronographFormat::ShotViewXlsx);
    const Utf16 utf16 = Utf16Of(bytes);
    std::string text =
        WithoutByteOrderMarks(utf16 == Utf16::No ? std::string(bytes) : FromUtf16(bytes, utf16));
    // A LabRadar pads its report with zero bytes; in any other file they mean it is no text.
    if (text.find('\0') != std::string::npos) {
        std::string padded = WithoutZeroBytes(text);
        const Lines lines = SplitLines(padded);
        if (!lines.empty() && IsLabRadarReport(lines)) text = std::move(padded);
    }
    if (const int line = LineOfControlByte(text)) return Refusal(ChronographOutcome::Binary, line);
    const Lines lines = SplitLines(text);
    if (lines.empty()) return Refusal(ChronographOutcome::NoShots, 0);
    for (const FormatReader& reader : TextReaders)
        if (reader.Recognises(lines)) return reader.Read(lines);
    return Refusal(ChronographOutcome::NoShots, 0);
}

ChronographReading ReadChronographFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) return ReadOneFile(path);
    const std::vector<std::filesystem::path> reports = SeriesReports(path);
    if (reports.empty()) return ReadOneFile(path); // refused as a folder
    if (reports.size() > MostChronographSeries) return Refusal(ChronographOutcome::TooManySeries, 0);
    ChronographReading card;
    for (const std::filesystem::path& report : reports) {
        ChronographReading series = ReadOneFile(report);
        if (!series.Ok()) return series;
        if (report == reports.front())
            card = std::move(series);
        else
            card.LaterSeries.push_back(std::move(series.String));
    }
    return card;
}

} // namespace ferolka

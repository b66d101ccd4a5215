#include "files/XlsReader.h"

#include <freexl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>

#include "files/XlsEmptyTexts.h"

namespace ferolka {
namespace {

struct Workbook {
    const void* Handle = nullptr;
    ~Workbook() {
        if (Handle) freexl_close(Handle);
    }
};

std::string CellText(const FreeXL_CellValue& cell) {
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return std::to_string(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return NumberCellText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return cell.value.text_value ? cell.value.text_value : "";
    default:
        return "";
    }
}

// A workbook larger than this is not copied to make its empty shared texts spaces (a chronograph's
// is some kilobytes).
constexpr std::uintmax_t LargestCopiedWorkbook = 64 * 1024 * 1024;

// The workbook with its empty shared texts as spaces (XlsEmptyTexts.h), opened from a copy that is
// gone once libfreexl has read it; whether it opened.
bool OpenWithEmptyTextsAsSpaces(const std::filesystem::path& path, Workbook& workbook) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > LargestCopiedWorkbook) return false;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<std::string> copy = WithEmptyTextsAsSpaces(bytes);
    if (!copy) return false;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) return false;
    std::string name = (folder / "ferolka-xls-XXXXXX").string();
    const int file = ::mkstemp(name.data());
    if (file < 0) return false;
    bool written = true;
    for (std::size_t at = 0; written && at < copy->size();) {
        const ssize_t put = ::write(file, copy->data() + at, copy->size() - at);
        written = put > 0;
        at += written ? static_cast<std::size_t>(put) : 0;
    }
    ::close(file);
    if (workbook.Handle) freexl_close(workbook.Handle);
    workbook.Handle = nullptr;
    const bool opened =
        written && freexl_open(name.c_str(), &workbook.Handle) == FREEXL_OK && workbook.Handle;
    ::unlink(name.c_str());
    return opened;
}

// The workbook as libfreexl reads it, in this process.
SpreadsheetReading ReadHere(const std::filesystem::path& path) {
    SpreadsheetReading reading;
    Workbook workbook;
    // libfreexl 1.0.6 gives FREEXL_OK and no handle for a workbook it gives up on, one whose shared
    // strings hold an empty text among others: that one is read again with spaces for them, which
    // are then no cells, as the empty texts were not.
    const bool opened = freexl_open(path.c_str(), &workbook.Handle) == FREEXL_OK && workbook.Handle;
    const bool spacesWereEmpty = !opened && OpenWithEmptyTextsAsSpaces(path, workbook);
    if (!opened && !spacesWereEmpty) return SpreadsheetRefusal(SpreadsheetOutcome::Damaged);
    unsigned int sheets = 0;
    if (freexl_get_info(workbook.Handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        return SpreadsheetRefusal(SpreadsheetOutcome::Damaged);
    if (sheets > MostWorkbookSheets) return SpreadsheetRefusal(SpreadsheetOutcome::TooLarge);
    std::size_t cells = 0;
    for (unsigned short s = 0; s < sheets; ++s) {
        const char* name = nullptr;
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_select_active_worksheet(workbook.Handle, s) != FREEXL_OK ||
            freexl_get_worksheet_name(workbook.Handle, s, &name) != FREEXL_OK ||
            freexl_worksheet_dimensions(workbook.Handle, &rows, &columns) != FREEXL_OK)
            return SpreadsheetRefusal(SpreadsheetOutcome::Damaged);
        if (rows > MostSheetRows || columns > MostSheetColumns)
            return SpreadsheetRefusal(SpreadsheetOutcome::TooLarge);
        SheetCells sheet{name ? name : "", {}};
        for (unsigned int r = 0; r < rows; ++r) {
            std::vector<std::string> row;
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(workbook.Handle, r, c, &cell) != FREEXL_OK)
                    return SpreadsheetRefusal(SpreadsheetOutcome::Damaged);
                std::string text = CellText(cell);
                if (text.empty() || (spacesWereEmpty && text == " ")) continue;
                if (++cells > MostWorkbookCells) return SpreadsheetRefusal(SpreadsheetOutcome::TooLarge);
                row.resize(c + 1u);
                row[c] = std::move(text);
            }
            sheet.Rows.push_back(std::move(row));
        }
        reading.Sheets.push_back(std::move(sheet));
    }
    return reading;
}

// The reading from the child to the parent: the outcome, then the sheets, each its name and its
// rows, each row its cells; a count or a length as four bytes, a text as its length and bytes.
void PutCount(std::string& out, std::size_t count) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>(count >> (8 * i));
}

void PutText(std::string& out, const std::string& text) {
    PutCount(out, text.size());
    out += text;
}

std::string Serialized(const SpreadsheetReading& reading) {
    std::string out(1, static_cast<char>(reading.Outcome));
    PutCount(out, reading.Sheets.size());
    for (const SheetCells& sheet : reading.Sheets) {
        PutText(out, sheet.Name);
        PutCount(out, sheet.Rows.size());
        for (const auto& row : sheet.Rows) {
            PutCount(out, row.size());
            for (const std::string& cell : row)
                PutText(out, cell);
        }
    }
    return out;
}

class Unpacker {
  public:
    explicit Unpacker(std::string_view bytes) : bytes_(bytes) {}
    bool Failed = false;
    std::size_t Count(std::size_t most) {
        if (bytes_.size() - at_ < 4) return Fail();
        std::size_t count = 0;
        for (int i = 3; i >= 0; --i)
            count = count << 8 | static_cast<unsigned char>(bytes_[at_ + i]);
        at_ += 4;
        return count > most ? Fail() : count;
    }
    std::string Text() {
        const std::size_t size = Count(bytes_.size());
        if (Failed || bytes_.size() - at_ < size) return Fail(), "";
        at_ += size;
        return std::string(bytes_.substr(at_ - size, size));
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

  private:
    std::size_t Fail() {
        Failed = true;
        at_ = bytes_.size();
        return 0;
    }
    std::string_view bytes_;
    std::size_t at_ = 0;
};

std::optional<SpreadsheetReading> Unpacked(std::string_view bytes) {
    if (bytes.empty() ||
        static_cast<unsigned char>(bytes[0]) > static_cast<int>(SpreadsheetOutcome::TooLarge))
        return std::nullopt;
    SpreadsheetReading reading;
    reading.Outcome = static_cast<SpreadsheetOutcome>(bytes[0]);
    Unpacker in(bytes.substr(1));
    const std::size_t sheets = in.Count(MostWorkbookSheets);
    for (std::size_t s = 0; s < sheets && !in.Failed; ++s) {
        SheetCells sheet{in.Text(), {}};
        const std::size_t rows = in.Count(MostSheetRows);
        for (std::size_t r = 0; r < rows && !in.Failed; ++r) {
            std::vector<std::string> row(in.Count(MostSheetColumns));
            for (std::string& cell : row)
                cell = in.Text();
            sheet.Rows.push_back(std::move(row));
        }
        reading.Sheets.push_back(std::move(sheet));
    }
    if (in.Failed || !in.AtEnd()) return std::nullopt;
    return reading;
}

// More than this from the child is no chronograph's workbook (its cells repeat a long text).
constexpr std::size_t LargestReading = 256 * 1024 * 1024;
// A child that has not finished by then is stopped (libfreexl on a crafted file loops; a
// chronograph's workbook of a few kilobytes takes milliseconds).
constexpr unsigned ChildSeconds = 3;

} // namespace

bool LooksLikeCompoundFile(std::string_view bytes) {
    return bytes.starts_with(std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}

// libfreexl 1.0.6 reads past its buffers on a crafted file (valgrind shows it converting bytes it
// never read; the fuzz target found it): the workbook is read in a child process, so that a fault
// there costs this reading, not the program.
SpreadsheetReading ReadXls(const std::filesystem::path& path) {
    const SpreadsheetReading damaged = SpreadsheetRefusal(SpreadsheetOutcome::Damaged);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return damaged;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return damaged;
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        // The alarm must end the child whatever handler the parent had (a fuzzer's, a test's).
        ::signal(SIGALRM, SIG_DFL);
        ::alarm(ChildSeconds);
        const std::string out = Serialized(ReadHere(path));
        for (std::size_t at = 0; at < out.size();) {
            const ssize_t written = ::write(pipeEnds[1], out.data() + at, out.size() - at);
            if (written <= 0) ::_exit(1);
            at += static_cast<std::size_t>(written);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string bytes;
    char buffer[65536];
    bool tooLarge = false;
    for (;;) {
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        if (bytes.size() + static_cast<std::size_t>(got) > LargestReading) {
            tooLarge = true;
            ::kill(child, SIGKILL);
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (tooLarge) return SpreadsheetRefusal(SpreadsheetOutcome::TooLarge);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return damaged;
    return Unpacked(bytes).value_or(damaged);
}

} // namespace ferolka

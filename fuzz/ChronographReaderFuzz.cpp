// The chronograph reader on arbitrary bytes, through the dispatcher that tells the format: every
// reading as ChronographChecks.h requires; the line ends (LF, CR LF, CR) never change the result
// of a file of 8-bit text. A .fit file or a workbook (told by its first bytes) has targets of its
// own; here it only has to give shots or a refusal without them.

#include <cstdint>
#include <string_view>

#include "files/ChronographReader.h"
#include "files/FitDecoder.h"
#include "files/TextFile.h"
#include "files/XlsxReader.h"
#include "fuzz/ChronographChecks.h"
#include "fuzz/FuzzSupport.h"

using namespace ferolka;
using namespace ferolka::fuzz;

namespace {

bool SameReading(const ChronographReading& a, const ChronographReading& b) {
    const auto sameString = [](const ChronographString& x, const ChronographString& y) {
        return x.Velocities == y.Velocities && x.PelletMassG == y.PelletMassG && x.Format == y.Format &&
               x.Unit == y.Unit && x.Downrange == y.Downrange && x.Device == y.Device;
    };
    if (a.Outcome != b.Outcome || a.Line != b.Line || a.Text != b.Text || a.SeriesCount() != b.SeriesCount())
        return false;
    for (std::size_t n = 1; n <= a.SeriesCount(); ++n)
        if (!sameString(a.Series(n), b.Series(n))) return false;
    return true;
}

// UTF-16 (or what the reader takes for it): its line ends are two bytes, which WithCrLf would cut.
bool MayBeUtf16(std::string_view bytes) {
    return bytes.find('\0') != std::string_view::npos || bytes.starts_with("\xFF\xFE") ||
           bytes.starts_with("\xFE\xFF");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = BytesOf(data, size);
    const ChronographReading reading = ParseChronograph(bytes);
    if (LooksLikeFit(bytes) || LooksLikeZip(bytes)) {
        Require(reading.Ok() != reading.String.Velocities.empty(), "shots, or a refusal without them");
        return 0;
    }
    RequireReading(reading, bytes);
    // Line ends do not matter, except to a file that holds other control bytes (refused anyway,
    // perhaps on a line counted differently). The marks go first, as the reader drops them before
    // it splits the lines: a CR, a mark and an LF are one line end.
    if (reading.Outcome != ChronographOutcome::Binary && !MayBeUtf16(bytes))
        Require(SameReading(reading, ParseChronograph(WithCrLf(text_file::WithoutByteOrderMarks(bytes)))),
                "line ends change nothing");
    return 0;
}

/*
 * Builds the report's pictures and its PDF inside one WithOffscreenGui call, then copies the bytes
 * into a std::string, so no Qt type reaches the caller.
 */
#include "cli/ReportPdfFile.h"

#include "graph/PlotImage.h"
#include "graph/ReportPages.h"
#include "graph/ReportPictures.h"

namespace ferolka::cli {

std::string ReportPdfBytes(const ReportDocument& document, const std::vector<ReportPictureData>& pictures,
                           char decimalSeparator) {
    std::string pdf;
    WithOffscreenGui(
        [&] { pdf = ReportPdf(document, ReportPicturesOf(pictures, decimalSeparator)).toStdString(); });
    return pdf;
}

} // namespace ferolka::cli

#pragma once
// The report command's PDF, drawn inside the drawing module: the document ferolka-cli built, its
// shot graph and chronograph pictures painted on A4 pages (graph/ReportPages.h).

#include <string>
#include <vector>

#include "cli/PlotRequest.h"

namespace ferolka::cli {

// The PDF file's bytes; pictures[i] draws the document's picture blocks i.
std::string ReportPdfBytes(const ReportDocument& document, const std::vector<ReportPictureData>& pictures,
                           char decimalSeparator);

} // namespace ferolka::cli

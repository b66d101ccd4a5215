#include "cli/ReportPdfFile.h"

#include "graph/PlotImage.h"
#include "graph/ReportPages.h"
#include "graph/ReportPictures.h"

namespace ferolka::cli {

std::string ReportPdfBytes(const ReportDocument& document, const std::vector<ReportPictureData>& pictures,
                           char decimalSeparator) {
    std::string pdf;
    WithOffscreenGui([&] {
        std::vector<ReportPicture> painters;
        for (const ReportPictureData& picture : pictures)
            painters.push_back(
                picture.What == ReportPictureData::Kind::Shot
                    ? ShotReportPicture(*picture.History, picture.XIndex, picture.YIndex, decimalSeparator)
                    : ChronographReportPicture(picture.Chronograph, picture.Width, picture.Height,
                                               decimalSeparator));
        pdf = ReportPdf(document, painters).toStdString();
    });
    return pdf;
}

} // namespace ferolka::cli

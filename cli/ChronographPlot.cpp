#include "cli/ChronographPlot.h"

#include <QImage>

#include "cli/BatchPlots.h"
#include "frontend/ChronographTexts.h"
#include "graph/ChronographPicture.h"
#include "graph/PlotImage.h"
#include "platform/qt/LocaleSeparator.h"

namespace ferolka::cli {

std::string ChronographPlotPng(const ChronographString& string, const ChronographFigures& figures,
                               const std::string& fileName) {
    std::string png;
    WithOffscreenGui([&] {
        const char separator = DecimalSeparator();
        png =
            PngBytes(ChronographImage(ChronographPictureOf(string, figures, fileName, separator), separator));
    });
    return png;
}

} // namespace ferolka::cli

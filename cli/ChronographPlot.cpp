#include "cli/ChronographPlot.h"

#include "cli/BatchPlots.h"
#include "frontend/MessageCatalogue.h"
#include "graph/ChronographPicture.h"
#include "graph/PlotImage.h"
#include "platform/NumberText.h"

namespace ferolka::cli {

std::string ChronographPlotPng(const ChronographString& string, const ChronographFigures& figures,
                               const std::string& fileName) {
    ChronographPicture picture;
    picture.Title = "Série z chronografu – " + fileName;
    picture.ShotsXTitle = "Výstřel";
    picture.ShotsYTitle = "Rychlost střely [m/s]";
    picture.HistogramXTitle = "Rychlost střely [m/s]";
    picture.HistogramYTitle = "Počet výstřelů";
    picture.MeanLegend = "průměr";
    picture.BandLegend = "± směrodatná odchylka";
    picture.Velocities = string.Velocities;
    picture.Mean = figures.Mean;
    picture.StandardDeviation = figures.StandardDeviation;

    std::string png;
    WithOffscreenGui([&] {
        const char separator = LocaleDecimalSeparator();
        const auto number = [&](double value) {
            std::string text = FormatFixed(value, 0, 2);
            for (char& c : text)
                if (c == '.') c = separator;
            return text;
        };
        picture.Notes = {"Výstřelů: " + std::to_string(figures.Count) + " (" +
                         std::string(ChronographFormatText(string.Format)) + ", " +
                         std::string(VelocityUnitText(string.Unit)) + "): průměr " + number(figures.Mean) +
                         " m/s, sm. odchylka " + number(figures.StandardDeviation) + " m/s, rozptyl (ES) " +
                         number(figures.ExtremeSpread()) + " m/s"};
        png = PngBytes(ChronographImage(picture, separator));
    });
    return png;
}

} // namespace ferolka::cli

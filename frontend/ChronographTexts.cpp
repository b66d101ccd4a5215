#include "frontend/ChronographTexts.h"

#include <algorithm>

#include "frontend/MessageCatalogue.h"
#include "platform/NumberText.h"

namespace ferolka {

namespace {

std::vector<std::string> FiguresRow(const char* label, const ChronographFigures& f, int decimals) {
    if (f.Count == 0) return {label, "–", "–", "–", "–", "–"};
    return {label,
            FormatFixed(f.Mean, 0, decimals),
            f.Count > 1 ? FormatFixed(f.StandardDeviation, 0, decimals) : "–",
            FormatFixed(f.ExtremeSpread(), 0, decimals),
            FormatFixed(f.Lowest, 0, decimals),
            FormatFixed(f.Highest, 0, decimals)};
}

// A difference with its sign ("+0.12", "-0.30", "0.00").
std::string Signed(double value, int decimals) {
    const std::string text = FormatFixed(value, 0, decimals);
    if (text.find_first_not_of("-0.") == std::string::npos) return FormatFixed(0, 0, decimals);
    return value > 0 ? "+" + text : text;
}

} // namespace

TextRows ChronographRows(const ChronographFigures& velocity, const ChronographFigures* energy) {
    TextRows rows = {
        {"", "Průměr", "Sm. odchylka", "Rozptyl (ES)", "Nejnižší", "Nejvyšší"},
        FiguresRow("Rychlost střely [m/s]", velocity, 2),
    };
    if (energy) rows.push_back(FiguresRow("Energie střely [J]", *energy, 3));
    return rows;
}

ChronographPicture ChronographPictureOf(const ChronographString& string, const ChronographFigures& figures,
                                        const std::string& fileName, char decimalSeparator) {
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
    const auto number = [&](double value) {
        std::string text = FormatFixed(value, 0, 2);
        std::replace(text.begin(), text.end(), '.', decimalSeparator);
        return text;
    };
    picture.Notes = {"Výstřelů: " + std::to_string(figures.Count) + " (" +
                     std::string(ChronographFormatText(string.Format)) + ", " +
                     std::string(VelocityUnitText(string.Unit)) + "): průměr " + number(figures.Mean) +
                     " m/s, sm. odchylka " + number(figures.StandardDeviation) + " m/s, rozptyl (ES) " +
                     number(figures.ExtremeSpread()) + " m/s"};
    return picture;
}

TextRows CalibrationRows(const std::vector<CalibratedString>& strings) {
    TextRows rows = {
        {"Série", "Střela [g]", "Výstřelů", "Naměřeno [m/s]", "Model [m/s]", "Rozdíl [m/s]", "Rozdíl [%]"}};
    for (const CalibratedString& s : strings) {
        const double difference = s.Predicted - s.Measured.Mean;
        rows.push_back(
            {s.Name, FormatFixed(s.PelletMassG, 0, 3), std::to_string(s.Measured.Count),
             FormatFixed(s.Measured.Mean, 0, 2) + " ± " + FormatFixed(s.Measured.StandardDeviation, 0, 2),
             FormatFixed(s.Predicted, 0, 2), Signed(difference, 2),
             Signed(100 * difference / s.Measured.Mean, 2)});
    }
    return rows;
}

} // namespace ferolka

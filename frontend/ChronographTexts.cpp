#include "frontend/ChronographTexts.h"

#include "frontend/MessageCatalogue.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"

namespace ferolka {

namespace {

constexpr const char* Context = "ChronographTexts";

std::string Tr(const char* czech) {
    return std::string(Translate(Context, czech));
}

// The header row of titles, each translated.
std::vector<Cell> Titles(std::initializer_list<const char*> czech) {
    std::vector<Cell> row;
    for (const char* title : czech)
        row.push_back(TextCell(*title ? Tr(title) : ""));
    return row;
}

std::vector<Cell> FiguresRow(const std::string& label, const ChronographFigures& f, int decimals) {
    if (f.Count == 0)
        return {TextCell(label), TextCell("–"), TextCell("–"), TextCell("–"), TextCell("–"), TextCell("–")};
    return {TextCell(label),
            FixedCell(f.Mean, decimals),
            f.Count > 1 ? FixedCell(f.StandardDeviation, decimals) : TextCell("–"),
            FixedCell(f.ExtremeSpread(), decimals),
            FixedCell(f.Lowest, decimals),
            FixedCell(f.Highest, decimals)};
}

} // namespace

CellRows ChronographRows(const ChronographFigures& velocity, const ChronographFigures* energy) {
    CellRows rows = {
        Titles({"", TextToTranslate("ChronographTexts", "Průměr"),
                TextToTranslate("ChronographTexts", "Sm. odchylka"),
                TextToTranslate("ChronographTexts", "Rozptyl (ES)"),
                TextToTranslate("ChronographTexts", "Nejnižší"),
                TextToTranslate("ChronographTexts", "Nejvyšší")}),
        FiguresRow(Tr(TextToTranslate("ChronographTexts", "Rychlost střely [m/s]")), velocity, 2),
    };
    if (energy)
        rows.push_back(FiguresRow(Tr(TextToTranslate("ChronographTexts", "Energie střely [J]")), *energy, 3));
    return rows;
}

ChronographPicture ChronographPictureOf(const ChronographString& string, const ChronographFigures& figures,
                                        const std::string& fileName, char decimalSeparator) {
    ChronographPicture picture;
    picture.Title = FillIn(Translate("ChronographTexts", "Série z chronografu – %1"), {fileName});
    picture.ShotsXTitle = Tr(TextToTranslate("ChronographTexts", "Výstřel"));
    picture.ShotsYTitle = Tr(TextToTranslate("ChronographTexts", "Rychlost střely [m/s]"));
    picture.HistogramXTitle = picture.ShotsYTitle;
    picture.HistogramYTitle = Tr(TextToTranslate("ChronographTexts", "Počet výstřelů"));
    picture.MeanLegend = Tr(TextToTranslate("ChronographTexts", "průměr"));
    picture.BandLegend = Tr(TextToTranslate("ChronographTexts", "± směrodatná odchylka"));
    picture.Velocities = string.Velocities;
    picture.Mean = figures.Mean;
    picture.StandardDeviation = figures.StandardDeviation;
    const auto number = [&](double value) { return FixedText(value, 2, decimalSeparator); };
    picture.Notes = {FillIn(
        Translate("ChronographTexts", "Výstřelů: %1 (%2, %3): průměr %4 m/s, sm. odchylka %5 m/s, "
                                      "rozptyl (ES) %6 m/s"),
        {std::to_string(figures.Count), ChronographFormatText(string.Format), VelocityUnitText(string.Unit),
         number(figures.Mean), number(figures.StandardDeviation), number(figures.ExtremeSpread())})};
    return picture;
}

CellRows CalibrationRows(const std::vector<CalibratedString>& strings) {
    CellRows rows = {Titles({TextToTranslate("ChronographTexts", "Série"),
                             TextToTranslate("ChronographTexts", "Střela [g]"),
                             TextToTranslate("ChronographTexts", "Výstřelů"),
                             TextToTranslate("ChronographTexts", "Naměřeno [m/s]"),
                             TextToTranslate("ChronographTexts", "Model [m/s]"),
                             TextToTranslate("ChronographTexts", "Rozdíl [m/s]"),
                             TextToTranslate("ChronographTexts", "Rozdíl [%]")})};
    for (const CalibratedString& s : strings) {
        const double difference = s.Predicted - s.Measured.Mean;
        rows.push_back(
            {TextCell(s.Name), FixedCell(s.PelletMassG, 3), FixedCell(s.Measured.Count, 0),
             PlusMinusCell(s.Measured.Mean, s.Measured.StandardDeviation, 2), FixedCell(s.Predicted, 2),
             DifferenceCell(FixedCell(difference, 2), Cell::Sign::Difference),
             DifferenceCell(FixedCell(100 * difference / s.Measured.Mean, 2), Cell::Sign::Difference)});
    }
    return rows;
}

} // namespace ferolka

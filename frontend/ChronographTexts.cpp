#include "frontend/ChronographTexts.h"

#include "frontend/MessageCatalogue.h"
#include "frontend/ShownPrecision.h"
#include "frontend/Translation.h"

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

std::vector<Cell> FiguresRow(const std::string& label, const ChronographFigures& f, ShownQuantity quantity) {
    if (f.Count == 0)
        return {TextCell(label), TextCell("–"), TextCell("–"), TextCell("–"), TextCell("–"), TextCell("–")};
    return {TextCell(label),
            QuantityCell(quantity, f.Mean),
            f.Count > 1 ? QuantityCell(quantity, f.StandardDeviation) : TextCell("–"),
            QuantityCell(quantity, f.ExtremeSpread()),
            QuantityCell(quantity, f.Lowest),
            QuantityCell(quantity, f.Highest)};
}

} // namespace

CellRows ChronographRows(const ChronographFigures& velocity, const ChronographFigures* energy,
                         const DeviceFigures* device) {
    const bool stated = device && device->Any();
    CellRows rows = {
        Titles({"", TextToTranslate("ChronographTexts", "Průměr"),
                stated ? TextToTranslate("ChronographTexts", "SD (výběrová)")
                       : TextToTranslate("ChronographTexts", "Sm. odchylka"),
                TextToTranslate("ChronographTexts", "Rozptyl (ES)"),
                TextToTranslate("ChronographTexts", "Nejnižší"),
                TextToTranslate("ChronographTexts", "Nejvyšší")}),
        FiguresRow(Tr(TextToTranslate("ChronographTexts", "Rychlost střely [m/s]")), velocity,
                   ShownQuantity::Velocity),
    };
    if (energy)
        rows.push_back(FiguresRow(Tr(TextToTranslate("ChronographTexts", "Energie střely [J]")), *energy,
                                  ShownQuantity::StringEnergy));
    if (stated) {
        const auto figure = [](const std::optional<double>& value) {
            return value ? QuantityCell(ShownQuantity::Velocity, *value) : TextCell("–");
        };
        rows.push_back(
            {TextCell(Tr(device->PopulationDeviation
                             ? TextToTranslate("ChronographTexts", "Podle přístroje, SD populační [m/s]")
                             : TextToTranslate("ChronographTexts", "Podle přístroje [m/s]"))),
             figure(device->Mean), figure(device->StandardDeviation), figure(device->Spread), TextCell("–"),
             TextCell("–")});
    }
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
    const auto number = [&](double value) {
        return CellText(QuantityCell(ShownQuantity::Velocity, value), decimalSeparator);
    };
    picture.Notes = {FillIn(
        Translate("ChronographTexts", "Výstřelů: %1 (%2, %3): průměr %4 m/s, sm. odchylka %5 m/s, "
                                      "rozptyl (ES) %6 m/s"),
        {std::to_string(figures.Count), ChronographFormatText(string.Format), VelocityUnitText(string.Unit),
         number(figures.Mean), number(figures.StandardDeviation), number(figures.ExtremeSpread())})};
    return picture;
}

std::vector<std::string> StringListTitles() {
    std::vector<std::string> titles;
    for (const char* title :
         {TextToTranslate("Tladeni", "Soubor"), TextToTranslate("Tladeni", "Formát"),
          TextToTranslate("Tladeni", "Výstřelů"), TextToTranslate("Tladeni", "Průměr [m/s]"),
          TextToTranslate("Tladeni", "Střela [g]"), TextToTranslate("Tladeni", "Hodnota")})
        titles.emplace_back(Translate("Tladeni", title));
    return titles;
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
            {TextCell(s.Name), QuantityCell(ShownQuantity::PelletMass, s.PelletMassG),
             QuantityCell(ShownQuantity::Count, s.Measured.Count),
             PlusMinusCell(s.Measured.Mean, s.Measured.StandardDeviation,
                           DecimalsOf(ShownQuantity::Velocity)),
             QuantityCell(ShownQuantity::Velocity, s.Predicted),
             DifferenceCell(QuantityCell(ShownQuantity::Velocity, difference), Cell::Sign::Difference),
             DifferenceCell(QuantityCell(ShownQuantity::Deviation, 100 * difference / s.Measured.Mean),
                            Cell::Sign::Difference)});
    }
    return rows;
}

} // namespace ferolka

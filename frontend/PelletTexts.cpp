#include "frontend/PelletTexts.h"

#include <algorithm>

#include "analysis/Statistics.h"
#include "files/ChronographReader.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/ShownPrecision.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"
#include "platform/PathText.h"

namespace ferolka {

namespace {

constexpr const char* Context = "PelletTexts";

std::string_view ColumnName(PelletColumn column) {
    switch (column) {
    case PelletColumn::Calibre:
        return Translate("PelletTexts", "ráže");
    case PelletColumn::Mass:
        return Translate("PelletTexts", "hmotnost");
    case PelletColumn::Bc:
        return Translate("PelletTexts", "BC");
    default:
        return Translate("PelletTexts", "pole");
    }
}

} // namespace

std::string PelletProblemText(const PelletProblem& p) {
    const std::string line = std::to_string(p.Line);
    const auto onLine = [&](const char* czech) { return FillIn(Translate(Context, czech), {line, p.Text}); };
    switch (p.Kind) {
    case PelletProblemKind::FileNotRead:
        return FillIn(Translate("PelletTexts", "Katalog střel: %1"), {FileAccessText(p.Access)});
    case PelletProblemKind::TooLarge:
        return std::string(Translate("PelletTexts", "Katalog střel: soubor je příliš velký (nejvýše 4 MiB)"));
    case PelletProblemKind::Binary:
        return onLine(
            TextToTranslate("PelletTexts", "Katalog střel: řádek %1: binární data, nejde o textový soubor"));
    case PelletProblemKind::MissingFields:
        return onLine(TextToTranslate("PelletTexts",
                                      "Katalog střel: řádek %1: chybí pole, řádek má mít šest polí "
                                      "name,calibre_mm,mass_g,bc,drag,source: „%2“"));
    case PelletProblemKind::ExtraFields:
        return onLine(TextToTranslate("PelletTexts",
                                      "Katalog střel: řádek %1: příliš mnoho polí, řádek má mít šest "
                                      "polí (čárku v textu dejte do uvozovek): „%2“"));
    case PelletProblemKind::UnclosedQuote:
        return onLine(TextToTranslate("PelletTexts", "Katalog střel: řádek %1: neuzavřené uvozovky: „%2“"));
    case PelletProblemKind::EmptyName:
        return onLine(TextToTranslate("PelletTexts", "Katalog střel: řádek %1: chybí název střely"));
    case PelletProblemKind::NotANumber:
        return FillIn(
            Translate("PelletTexts", "Katalog střel: řádek %1: %3 „%2“ není číslo (s desetinnou tečkou)"),
            {line, p.Text, ColumnName(p.Column)});
    case PelletProblemKind::NotPositive:
        return FillIn(Translate("PelletTexts", "Katalog střel: řádek %1: %3 „%2“ není kladné číslo"),
                      {line, p.Text, ColumnName(p.Column)});
    case PelletProblemKind::TooHeavy:
        return FillIn(Translate("PelletTexts", "Katalog střel: řádek %1: hmotnost „%2“ je nad %3 g"),
                      {line, p.Text, ShortestRoundTrip(MostPelletMassG, '.')});
    case PelletProblemKind::UnknownLaw:
        return onLine(TextToTranslate(
            "PelletTexts",
            "Katalog střel: řádek %1: neznámý zákon odporu „%2“ (známé: G1, G7, const, GA, unstated)"));
    case PelletProblemKind::BcWithoutLaw:
        return onLine(TextToTranslate(
            "PelletTexts",
            "Katalog střel: řádek %1: BC „%2“ bez zákona odporu, ke kterému patří (G1, G7, const, GA, "
            "nebo unstated, když ho zdroj neuvádí)"));
    case PelletProblemKind::LawWithoutBc:
        return onLine(TextToTranslate("PelletTexts", "Katalog střel: řádek %1: zákon odporu „%2“ bez BC"));
    case PelletProblemKind::DuplicateName:
        return FillIn(Translate("PelletTexts", "Katalog střel: řádek %1: střela „%2“ už je na řádku %3"),
                      {line, p.Text, std::to_string(p.OtherLine)});
    }
    return "";
}

std::string PelletProblemLine(const PelletProblem& problem) {
    return TextOfPath(problem.File) + ": " + PelletProblemText(problem);
}

std::string PelletLawLabel(PelletDragLaw law) {
    switch (law) {
    case PelletDragLaw::GA:
        return std::string(Translate("PelletTexts", "GA, počítáno jako G1"));
    case PelletDragLaw::Unstated:
        return std::string(Translate("PelletTexts", "G1, zákon neuveden"));
    default:
        return std::string(PelletDragLawName(law));
    }
}

Cell PelletBcCell(const Pellet& pellet) {
    if (!pellet.Bc || pellet.Law == PelletDragLaw::None) return TextCell("–");
    return ShortestCell(*pellet.Bc, "(" + PelletLawLabel(pellet.Law) + ")");
}

std::string PelletSavingText(const PelletSaving& saving, const Pellet& pellet, const std::string& file) {
    switch (saving.Outcome) {
    case PelletSaveOutcome::Added:
        return FillIn(Translate("PelletTexts", "Střela „%1“ přidána do vlastního katalogu %2"),
                      {pellet.Name, file});
    case PelletSaveOutcome::Replaced:
        return FillIn(Translate("PelletTexts", "Střela „%1“ ve vlastním katalogu %2 nahrazena"),
                      {pellet.Name, file});
    case PelletSaveOutcome::BadPellet:
        return FillIn(Translate("PelletTexts", "Střelu „%1“ nelze uložit: %2"),
                      {pellet.Name, saving.Problem ? PelletProblemText(*saving.Problem) : ""});
    case PelletSaveOutcome::NotRead:
        return FillIn(Translate("PelletTexts", "Střela „%1“ neuložena, vlastní katalog je třeba opravit: %2"),
                      {pellet.Name, saving.Problem ? PelletProblemText(*saving.Problem) : ""});
    case PelletSaveOutcome::NotSaved:
        return FillIn(Translate("PelletTexts", "Střela „%1“ neuložena: vlastní katalog nelze zapsat."),
                      {pellet.Name});
    }
    return "";
}

CellRows PelletRows(const std::vector<Pellet>& pellets) {
    CellRows rows = {{TextCell(std::string(Translate("PelletTexts", "Střela"))),
                      TextCell(std::string(Translate("PelletTexts", "Ráže [mm]"))),
                      TextCell(std::string(Translate("PelletTexts", "Hmotnost [g]"))),
                      TextCell(std::string(Translate("PelletTexts", "Hmotnost [gr]"))),
                      TextCell(std::string(Translate("PelletTexts", "BC"))),
                      TextCell(std::string(Translate("PelletTexts", "Zdroj")))}};
    for (const Pellet& p : pellets)
        rows.push_back({TextCell(p.Name), ShortestCell(p.CalibreMm),
                        QuantityCell(ShownQuantity::PelletMass, p.MassG),
                        QuantityCell(ShownQuantity::Grains, p.MassG / GramsPerGrain), PelletBcCell(p),
                        TextCell(p.Source)});
    return rows;
}

std::vector<double> PelletCalibres(const std::vector<Pellet>& pellets) {
    std::vector<double> calibres;
    for (const Pellet& pellet : pellets)
        if (std::none_of(calibres.begin(), calibres.end(),
                         [&](double c) { return !PelletsOfCalibre({pellet}, c).empty(); }))
            calibres.push_back(pellet.CalibreMm);
    std::sort(calibres.begin(), calibres.end());
    return calibres;
}

} // namespace ferolka

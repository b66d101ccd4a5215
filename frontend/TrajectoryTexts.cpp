#include "frontend/TrajectoryTexts.h"

#include "frontend/Translation.h"
#include "platform/NumberText.h"

namespace ferolka {

std::string DragTableText(const DragTableReading& reading, std::string_view fileName) {
    const auto text = [](std::string_view czech) { return Translate("MessageCatalogue", czech); };
    const std::string line = std::to_string(reading.Line);
    const auto say = [&](std::string_view czech) {
        return FillIn(text(czech), {fileName, line, reading.Text});
    };
    switch (reading.Outcome) {
    case DragTableOutcome::Read:
        return "";
    case DragTableOutcome::FileNotRead:
        return say(TextToTranslate("MessageCatalogue", "Tabulka odporu „%1“: soubor nelze přečíst"));
    case DragTableOutcome::TooLarge:
        return say(
            TextToTranslate("MessageCatalogue", "Tabulka odporu „%1“ je příliš velká (nejvýše 1 MiB)"));
    case DragTableOutcome::Binary:
        return say(TextToTranslate("MessageCatalogue",
                                   "Tabulka odporu „%1“, řádek %2: binární data, nejde o textový soubor"));
    case DragTableOutcome::TooFewPoints:
        return say(
            TextToTranslate("MessageCatalogue",
                            "Tabulka odporu „%1“ nemá aspoň dva body (Machovo číslo, součinitel odporu)"));
    case DragTableOutcome::WrongCellCount:
        return say(TextToTranslate(
            "MessageCatalogue",
            "Tabulka odporu „%1“, řádek %2: čekám dvě hodnoty, Machovo číslo a součinitel odporu: „%3“"));
    case DragTableOutcome::NotANumber:
        return say(TextToTranslate("MessageCatalogue", "Tabulka odporu „%1“, řádek %2: „%3“ není číslo"));
    case DragTableOutcome::BadMach:
        return FillIn(
            text(TextToTranslate("MessageCatalogue",
                                 "Tabulka odporu „%1“, řádek %2: Machovo číslo „%3“ není od 0 do %4")),
            {fileName, line, reading.Text, FormatFixed(HighestDragTableMach, 0, 0)});
    case DragTableOutcome::MachNotRising:
        return say(TextToTranslate(
            "MessageCatalogue",
            "Tabulka odporu „%1“, řádek %2: Machovo číslo „%3“ není větší než na předchozím bodu"));
    case DragTableOutcome::BadCd:
        return say(TextToTranslate(
            "MessageCatalogue", "Tabulka odporu „%1“, řádek %2: součinitel odporu „%3“ není kladné číslo"));
    }
    return "";
}

} // namespace ferolka

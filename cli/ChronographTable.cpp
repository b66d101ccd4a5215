#include "cli/ChronographTable.h"

#include <vector>

#include "cli/TextTable.h"
#include "platform/NumberText.h"

namespace ferolka::cli {

namespace {

std::vector<std::string> Row(const char* label, const ChronographFigures& f, int decimals) {
    if (f.Count == 0) return {label, "–", "–", "–", "–", "–"};
    return {label,
            FormatFixed(f.Mean, 0, decimals),
            f.Count > 1 ? FormatFixed(f.StandardDeviation, 0, decimals) : "–",
            FormatFixed(f.ExtremeSpread(), 0, decimals),
            FormatFixed(f.Lowest, 0, decimals),
            FormatFixed(f.Highest, 0, decimals)};
}

} // namespace

std::string ChronographTable(const ChronographFigures& velocity, const ChronographFigures* energy) {
    std::vector<std::vector<std::string>> rows = {
        {"", "Průměr", "Sm. odchylka", "Rozptyl (ES)", "Nejnižší", "Nejvyšší"},
        Row(" Rychlost střely [m/s]", velocity, 2),
    };
    if (energy) rows.push_back(Row(" Energie střely [J]", *energy, 3));
    return FormatTable(rows, {true});
}

} // namespace ferolka::cli

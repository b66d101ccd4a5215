#include "frontend/CompareRows.h"

#include <string>

#include "engine/InputFields.h"
#include "frontend/InputLabels.h"
#include "frontend/Translation.h"

namespace ferolka {

namespace {

struct ResultRow {
    const char* Label; // Czech
    int Decimals;
    double (*Value)(const ShotSideBySide&);
};

const ResultRow ResultRows[] = {
    {TextToTranslate("CompareRows", "Počet kroků"), 0,
     [](const ShotSideBySide& s) { return static_cast<double>(s.StepCount); }},
    {TextToTranslate("CompareRows", "Maximální tlak [MPa]"), 2,
     [](const ShotSideBySide& s) { return s.Summary.MaxPressure; }},
    {TextToTranslate("CompareRows", "Max. rychlost pístu [m/s]"), 2,
     [](const ShotSideBySide& s) { return s.Summary.MaxPistonVelocity; }},
    {TextToTranslate("CompareRows", "Max. teplota [K]"), 2,
     [](const ShotSideBySide& s) { return s.Summary.MaxTemperature; }},
    {TextToTranslate("CompareRows", "Rychlost střely [m/s]"), 2,
     [](const ShotSideBySide& s) { return s.MuzzleVelocity; }},
    {TextToTranslate("CompareRows", "Energie střely [J]"), 2,
     [](const ShotSideBySide& s) { return s.Summary.MuzzleEnergy; }},
    {TextToTranslate("CompareRows", "Čas opuštění hlavně [ms]"), 3,
     [](const ShotSideBySide& s) { return s.Details.BarrelTimeMs; }},
    {TextToTranslate("CompareRows", "Energie pružiny [J]"), 2,
     [](const ShotSideBySide& s) { return s.Details.SpringEnergyJ; }},
    {TextToTranslate("CompareRows", "Účinnost [%]"), 2,
     [](const ShotSideBySide& s) { return s.Details.EfficiencyPct; }},
    {TextToTranslate("CompareRows", "Rychlost pístu při výletu [m/s]"), 2,
     [](const ShotSideBySide& s) { return s.Details.ExitPistonVelocity; }},
};

} // namespace

CellRows CompareRows(const std::vector<ShotSideBySide>& shots) {
    CellRows rows;
    for (int field = 0; field < InputFieldCount; ++field) {
        const auto input = [&](const ShotSideBySide& shot) { return shot.Inputs.*InputFieldMembers[field]; };
        std::vector<Cell> row = {TextCell(std::string(InputLabel(field)))};
        for (std::size_t i = 0; i < shots.size(); ++i) {
            row.push_back(GeneralCell(input(shots[i])));
            if (i > 0)
                row.push_back(DifferenceCell(GeneralCell(input(shots[i]) - input(shots[0])),
                                             Cell::Sign::DifferenceOrBlank));
        }
        rows.push_back(row);
    }
    for (const ResultRow& result : ResultRows) {
        std::vector<Cell> row = {TextCell(std::string(Translate("CompareRows", result.Label)))};
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const ShotSideBySide& shot = shots[i];
            row.push_back(shot.Completed ? FixedCell(result.Value(shot), result.Decimals) : TextCell("–"));
            if (i == 0) continue;
            row.push_back(
                shot.Completed && shots[0].Completed
                    ? DifferenceCell(FixedCell(result.Value(shot) - result.Value(shots[0]), result.Decimals),
                                     Cell::Sign::DifferenceOrBlank)
                    : TextCell(""));
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace ferolka

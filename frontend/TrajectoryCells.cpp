#include "frontend/TrajectoryCells.h"

#include "frontend/Translation.h"
#include "platform/NumberText.h"

namespace ferolka {

namespace {

Cell Title(std::string_view czech) {
    return TextCell(std::string(Translate("TrajectoryTexts", czech)));
}

// A fixed cell whose value rounds to zero shows "0.0", not "-0.0", as the command line writes it.
Cell Fixed(double value, int decimals) {
    if (FormatFixed(value, 0, decimals).find_first_not_of("-0.") == std::string::npos) value = 0;
    return FixedCell(value, decimals);
}

} // namespace

CellRows TrajectoryCells(const TrajectoryResult& result) {
    CellRows rows = {{Title(TextToTranslate("TrajectoryTexts", "Vzdálenost [m]")),
                      Title(TextToTranslate("TrajectoryTexts", "Pokles [mm]")),
                      Title(TextToTranslate("TrajectoryTexts", "Korekce [cm]")),
                      Title(TextToTranslate("TrajectoryTexts", "Korekce [mil]")),
                      Title(TextToTranslate("TrajectoryTexts", "Korekce [MOA]")),
                      Title(TextToTranslate("TrajectoryTexts", "Rychlost [m/s]")),
                      Title(TextToTranslate("TrajectoryTexts", "Energie [J]")),
                      Title(TextToTranslate("TrajectoryTexts", "Čas [s]")),
                      Title(TextToTranslate("TrajectoryTexts", "Snos [mm]"))}};
    for (const TrajectoryPoint& p : result.Points)
        rows.push_back({Fixed(p.RangeM, 1), Fixed(p.HeightM * 1000, 1), Fixed(-p.HeightM * 100, 1),
                        Fixed(HoldoverMil(p), 2), Fixed(HoldoverMoa(p), 2), Fixed(p.VelocityMS, 2),
                        Fixed(p.EnergyJ, 2), Fixed(p.TimeS, 3), Fixed(p.DriftM * 1000, 1)});
    return rows;
}

CellRows BallisticFitCells(const BallisticFitResult& result) {
    CellRows rows = {{Title(TextToTranslate("TrajectoryTexts", "Vzdálenost [m]")),
                      Title(TextToTranslate("TrajectoryTexts", "Naměřeno [m/s]")),
                      Title(TextToTranslate("TrajectoryTexts", "Model [m/s]")),
                      Title(TextToTranslate("TrajectoryTexts", "Rozdíl [m/s]"))}};
    for (const BallisticFitRow& row : result.Rows)
        rows.push_back({Fixed(row.DistanceM, 1), Fixed(row.MeasuredMS, 2), Fixed(row.ModelMS, 2),
                        Fixed(row.ModelMS - row.MeasuredMS, 2)});
    return rows;
}

} // namespace ferolka

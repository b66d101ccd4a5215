#include "frontend/TrajectoryCells.h"

#include "frontend/Translation.h"

namespace ferolka {

namespace {

Cell Title(std::string_view czech) {
    return TextCell(std::string(Translate("TrajectoryTexts", czech)));
}

// A fixed cell whose value rounds to zero shows "0.0", not "-0.0", as the command line writes it.
Cell Fixed(double value, int decimals) {
    if (RoundsToZero(value, decimals)) value = 0;
    return FixedCell(value, decimals);
}

} // namespace

CellRows TrajectoryCells(const TrajectoryResult& result, std::span<const TrajectoryColumn> columns) {
    const auto title = [](TrajectoryColumn column) -> std::string_view {
        switch (column) {
        case TrajectoryColumn::Range:
            return TextToTranslate("TrajectoryTexts", "Vzdálenost [m]");
        case TrajectoryColumn::Drop:
            return TextToTranslate("TrajectoryTexts", "Pokles [mm]");
        case TrajectoryColumn::HoldoverCm:
            return TextToTranslate("TrajectoryTexts", "Korekce [cm]");
        case TrajectoryColumn::HoldoverMil:
            return TextToTranslate("TrajectoryTexts", "Korekce [mil]");
        case TrajectoryColumn::HoldoverMoa:
            return TextToTranslate("TrajectoryTexts", "Korekce [MOA]");
        case TrajectoryColumn::Velocity:
            return TextToTranslate("TrajectoryTexts", "Rychlost [m/s]");
        case TrajectoryColumn::Energy:
            return TextToTranslate("TrajectoryTexts", "Energie [J]");
        case TrajectoryColumn::Time:
            return TextToTranslate("TrajectoryTexts", "Čas [s]");
        case TrajectoryColumn::Drift:
            return TextToTranslate("TrajectoryTexts", "Snos [mm]");
        }
        return "";
    };
    const auto cell = [](TrajectoryColumn column, const TrajectoryPoint& p) {
        switch (column) {
        case TrajectoryColumn::Range:
            return Fixed(p.RangeM, 1);
        case TrajectoryColumn::Drop:
            return Fixed(p.HeightM * 1000, 1);
        case TrajectoryColumn::HoldoverCm:
            return Fixed(-p.HeightM * 100, 1);
        case TrajectoryColumn::HoldoverMil:
            return Fixed(HoldoverMil(p), 2);
        case TrajectoryColumn::HoldoverMoa:
            return Fixed(HoldoverMoa(p), 2);
        case TrajectoryColumn::Velocity:
            return Fixed(p.VelocityMS, 2);
        case TrajectoryColumn::Energy:
            return Fixed(p.EnergyJ, 2);
        case TrajectoryColumn::Time:
            return Fixed(p.TimeS, 3);
        case TrajectoryColumn::Drift:
            return Fixed(p.DriftM * 1000, 1);
        }
        return TextCell("");
    };
    CellRows rows(1);
    for (TrajectoryColumn column : columns)
        rows[0].push_back(Title(title(column)));
    for (const TrajectoryPoint& p : result.Points) {
        rows.emplace_back();
        for (TrajectoryColumn column : columns)
            rows.back().push_back(cell(column, p));
    }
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

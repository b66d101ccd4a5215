/*
 * Formats a sweep's plan and shots as CSV, with numbers that read back exactly, or as an aligned
 * terminal table. Both match shots[i] with the i-th group of values in the plan, so the two must
 * be in the same order.
 */
#include "cli/SweepTables.h"

#include "cli/LoadedGun.h"
#include "cli/TextTable.h"
#include "engine/InputFields.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/SweepRows.h"
#include "frontend/TextCells.h"
#include "platform/NumberText.h"

namespace ferolka::cli {

std::string SweepCsv(const BatchPlan& plan, const std::vector<BatchShot>& shots) {
    std::string csv;
    for (int field : plan.Fields)
        csv += std::string(InputFieldNames[field]) + ',';
    csv += "max_pressure_MPa,max_piston_velocity_m_s,max_temperature_K,muzzle_velocity_m_s,muzzle_energy_J,"
           "steps,barrel_time_ms,efficiency_pct,message\n";
    // Values holds one group of this width per shot: with two varied inputs, shot 3 has Values[6]
    // and Values[7].
    const std::size_t width = plan.Fields.size();
    for (std::size_t i = 0; i < shots.size(); ++i) {
        for (std::size_t k = 0; k < width; ++k)
            csv += FieldTextOf(plan.Values[i * width + k]) + ',';
        const BatchShot& shot = shots[i];
        if (shot.Completed()) {
            for (double value : {shot.Summary.MaxPressure, shot.Summary.MaxPistonVelocity,
                                 shot.Summary.MaxTemperature, shot.MuzzleVelocity, shot.Summary.MuzzleEnergy})
                csv += ShortestRoundTrip(value, '.') + ',';
            csv += std::to_string(shot.StepCount) + ',';
            csv += ShortestRoundTrip(shot.Details.BarrelTimeMs, '.') + ',';
            csv += ShortestRoundTrip(shot.Details.EfficiencyPct, '.') + ',';
        } else {
            // Eight empty cells, for the five figures, the steps, the barrel time and the
            // efficiency, keep the message in the last column.
            csv += ",,,,,,,,";
        }
        csv += CsvCell(OutcomeText(shot.Outcome)) + '\n';
    }
    return csv;
}

std::string SweepTable(const BatchPlan& plan, const std::vector<BatchShot>& shots) {
    std::vector<std::string> names;
    for (int field : plan.Fields)
        names.emplace_back(InputFieldNames[field]);
    // Six result columns follow the varied ones, and only the last, the message, is aligned left:
    // with two inputs, column 7 of 0 to 7.
    std::vector<bool> left(plan.Fields.size() + 6, false);
    left.back() = true;
    return FormatTable(CellTexts(SweepRows(plan, shots, names, "–"), '.'), left);
}

} // namespace ferolka::cli

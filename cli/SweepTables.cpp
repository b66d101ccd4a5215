#include "cli/SweepTables.h"

#include "cli/LoadedGun.h"
#include "cli/TextTable.h"
#include "engine/InputFields.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/TextCells.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"

namespace ferolka::cli {

std::string SweepCsv(const BatchPlan& plan, const std::vector<BatchShot>& shots) {
    std::string csv;
    for (int field : plan.Fields)
        csv += std::string(InputFieldNames[field]) + ',';
    csv += "max_pressure_MPa,max_piston_velocity_m_s,max_temperature_K,muzzle_velocity_m_s,muzzle_energy_J,"
           "steps,barrel_time_ms,efficiency_pct,message\n";
    const std::size_t width = plan.Fields.size();
    for (std::size_t i = 0; i < shots.size(); ++i) {
        for (std::size_t k = 0; k < width; ++k)
            csv += FieldTextOf(plan.Values[i * width + k]) + ',';
        const BatchShot& shot = shots[i];
        if (shot.Completed()) {
            for (double value : {shot.Summary.MaxPressure, shot.Summary.MaxPistonVelocity,
                                 shot.Summary.MaxTemperature, shot.MuzzleVelocity, shot.Summary.MuzzleEnergy})
                csv += ShortestRoundTrip(value) + ',';
            csv += std::to_string(shot.StepCount) + ',';
            csv += ShortestRoundTrip(shot.Details.BarrelTimeMs) + ',';
            csv += ShortestRoundTrip(shot.Details.EfficiencyPct) + ',';
        } else {
            csv += ",,,,,,,,";
        }
        csv += CsvCell(OutcomeText(shot.Outcome)) + '\n';
    }
    return csv;
}

std::string SweepTable(const BatchPlan& plan, const std::vector<BatchShot>& shots) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header;
    for (int field : plan.Fields)
        header.push_back(InputFieldNames[field]);
    for (const char* title :
         {TextToTranslate("SweepTables", "Rychlost [m/s]"), TextToTranslate("SweepTables", "Energie [J]"),
          TextToTranslate("SweepTables", "Max. tlak [MPa]"), TextToTranslate("SweepTables", "Kroků"),
          TextToTranslate("SweepTables", "Účinnost [%]"), TextToTranslate("SweepTables", "Hlášení")})
        header.emplace_back(Translate("SweepTables", title));
    rows.push_back(header);
    const std::size_t width = plan.Fields.size();
    for (std::size_t i = 0; i < shots.size(); ++i) {
        std::vector<std::string> row;
        for (std::size_t k = 0; k < width; ++k)
            row.push_back(FloatToStr(plan.Values[i * width + k], '.'));
        const BatchShot& shot = shots[i];
        if (shot.Completed()) {
            row.push_back(FormatFixed(shot.MuzzleVelocity, 0, 2));
            row.push_back(FormatFixed(shot.Summary.MuzzleEnergy, 0, 2));
            row.push_back(FormatFixed(shot.Summary.MaxPressure, 0, 2));
            row.push_back(std::to_string(shot.StepCount));
            row.push_back(FormatFixed(shot.Details.EfficiencyPct, 0, 1));
        } else {
            row.insert(row.end(), 5, "–");
            row.push_back(OutcomeText(shot.Outcome));
        }
        rows.push_back(std::move(row));
    }
    std::vector<bool> left(width + 6, false);
    left.back() = true;
    return FormatTable(rows, left);
}

} // namespace ferolka::cli

#include "frontend/SweepRows.h"

#include "frontend/MessageCatalogue.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"

namespace ferolka {

TextRows SweepRows(const BatchPlan& plan, const std::vector<BatchShot>& shots,
                   const std::vector<std::string>& inputTitles, const std::string& noResult) {
    TextRows rows;
    std::vector<std::string> header = inputTitles;
    for (const char* title :
         {TextToTranslate("SweepRows", "Rychlost [m/s]"), TextToTranslate("SweepRows", "Energie [J]"),
          TextToTranslate("SweepRows", "Max. tlak [MPa]"), TextToTranslate("SweepRows", "Kroků"),
          TextToTranslate("SweepRows", "Účinnost [%]"), TextToTranslate("SweepRows", "Hlášení")})
        header.emplace_back(Translate("SweepRows", title));
    rows.push_back(header);
    const std::size_t width = plan.Fields.size();
    for (std::size_t i = 0; i < shots.size() && width > 0; ++i) {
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
            row.push_back("");
        } else {
            row.insert(row.end(), 5, noResult);
            row.push_back(OutcomeText(shot.Outcome));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace ferolka

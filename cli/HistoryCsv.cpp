/*
 * Turns the parallel arrays of a shot's history into CSV text, reading one index across all seven
 * series for each row.
 */
#include "cli/HistoryCsv.h"

#include "platform/NumberText.h"

namespace ferolka::cli {

std::string HistoryCsv(const ShotHistory& history) {
    std::string csv = HistoryCsvHeader;
    csv += '\n';
    // The bound is inclusive: a StepCount of 2 gives steps 0, 1 and 2.
    for (int i = 0; i <= history.StepCount; ++i) {
        csv += std::to_string(i);
        // The order here must follow the column names in HistoryCsvHeader.
        for (double value :
             {history.Time[i], history.PelletTravel[i], history.PelletVelocity[i], history.PistonTravel[i],
              history.PistonVelocity[i], history.Pressure[i], history.Temperature[i]}) {
            csv += ',';
            csv += ShortestRoundTrip(value, '.');
        }
        csv += '\n';
    }
    return csv;
}

} // namespace ferolka::cli

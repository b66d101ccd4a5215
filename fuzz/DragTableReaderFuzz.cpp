// The drag table reader on arbitrary bytes. A file is either a table (at least two points, the
// Mach numbers from 0 to 10 and strictly rising, every Cd positive and finite) that a trajectory
// flies with finite figures, or a refusal naming a line of the file, quoting a short text, and a
// message that names the file; the line ends (LF, CR LF, CR) never change the result.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/Trajectory.h"
#include "files/DragTableReader.h"
#include "frontend/TrajectoryTexts.h"
#include "fuzz/FuzzSupport.h"

using namespace ferolka;
using namespace ferolka::fuzz;

namespace {

void CheckTable(const DragTable& table) {
    Require(table.Mach.size() >= 2 && table.Mach.size() == table.Cd.size(), "a table has two points or more");
    for (std::size_t i = 0; i < table.Mach.size(); ++i) {
        Require(table.Mach[i] >= 0 && table.Mach[i] <= HighestDragTableMach, "Mach numbers from 0 to 10");
        Require(i == 0 || table.Mach[i] > table.Mach[i - 1], "Mach numbers rising");
        Require(std::isfinite(table.Cd[i]) && table.Cd[i] > 0, "Cd positive and finite");
    }
    // A short flight at the table's slowest speed through the air: finite wherever it gets.
    TrajectoryInputs inputs;
    inputs.Law = DragLaw::Of(table);
    inputs.PelletMassG = 0.5;
    inputs.BallisticCoefficient = 0.02;
    inputs.MuzzleVelocity = std::max(table.Mach.back() * AirOf({}).SpeedOfSound * 0.999, 1.0);
    inputs.StepM = 1;
    const TrajectoryResult result = FlyAtAngle(inputs, 0.01, {0, 5, 10});
    for (const TrajectoryPoint& p : result.Points)
        Require(std::isfinite(p.HeightM) && std::isfinite(p.VelocityMS) && std::isfinite(p.TimeS),
                "a flight with the table is finite");
}

bool SameReading(const DragTableReading& a, const DragTableReading& b) {
    return a.Outcome == b.Outcome && a.Line == b.Line && a.Text == b.Text && a.Table.Mach == b.Table.Mach &&
           a.Table.Cd == b.Table.Cd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = BytesOf(data, size);
    const DragTableReading reading = ParseDragTable(bytes);
    if (reading.Ok()) {
        CheckTable(reading.Table);
        Require(reading.Line == 0 && reading.Text.empty(), "a read table names no line");
    } else {
        RequirePlaceInFile(reading.Line, LineCount(bytes), reading.Text);
        Require(reading.Table.Mach.empty() && reading.Table.Cd.empty(), "a refusal gives no table");
        const std::string message = DragTableText(reading, "x.csv");
        Require(message.find("x.csv") != std::string::npos, "the message names the file", message);
    }
    if (reading.Outcome != DragTableOutcome::Binary)
        Require(SameReading(reading, ParseDragTable(WithCrLf(bytes))), "line ends change nothing");
    return 0;
}

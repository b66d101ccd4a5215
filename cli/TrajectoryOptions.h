#pragma once
// The options of ferolka-cli's trajectory and bc commands, parsed from their arguments on their
// own (the commands' words, values and messages of the other commands' parser).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/BallisticFit.h"
#include "analysis/Trajectory.h"
#include "cli/CommandLine.h"

namespace ferolka::cli {

// trajectory [GUN] [--velocity M/S] [--chrono FILE] [--mass G] [--bc BC] [--drag G1|const|FILE.csv]
// [--zero M] [--sight-height MM] [--range FROM:TO:STEP] [--wind M/S] [--temperature C]
// [--pressure HPA] [--csv OUT] [--set NAME=VALUE ...]
struct TrajectoryOptions {
    std::optional<std::filesystem::path> Gun;
    std::vector<InputOverride> Overrides;
    std::optional<double> VelocityMS;
    std::optional<std::filesystem::path> Chrono;
    std::optional<double> MassG;
    std::optional<double> Bc;
    std::string Drag = "G1"; // G1, const, or a drag table file
    double ZeroM = 20;
    double SightHeightMm = 40;
    RangeSteps Range;
    double WindMS = 0;
    double TemperatureC = 15;
    double PressureHPa = 1013.25;
    std::optional<std::filesystem::path> CsvFile;
};

// bc FILE [--drag LAW] [--temperature C] [--pressure HPA], or bc --near V@D --far V@D [...]
struct BcOptions {
    std::optional<std::filesystem::path> File; // a LabRadar series report with downrange columns
    std::optional<VelocityAtDistance> Near, Far;
    std::string Drag = "G1";
    double TemperatureC = 15;
    double PressureHPa = 1013.25;
};

// arguments after the command's word. Throw UsageError.
TrajectoryOptions ParseTrajectoryArguments(const std::vector<std::string>& arguments);
BcOptions ParseBcArguments(const std::vector<std::string>& arguments);

// "V@D": a velocity in m/s (or with "m/s", "fps", "ft/s") at a distance in metres (or with "m",
// "yd", "ft"), with the point: "245.3@10", "790fps@10yd". Empty when the text is not one.
std::optional<VelocityAtDistance> ReadVelocityAtDistance(std::string_view text);

// The usage lines of the two commands, in the user's language.
std::string TrajectoryUsageText();

} // namespace ferolka::cli

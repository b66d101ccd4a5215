#pragma once
// ferolka-cli compare A B [C D] [--plot OUT.png [--x 0|1] [--y 0..5]]

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/ShotDetails.h"
#include "cli/CliPresenter.h"
#include "cli/CommandLine.h"
#include "engine/ShotHistory.h"
#include "engine/ShotOutcome.h"
#include "engine/ShotSummary.h"
#include "files/ParameterLoader.h"

namespace ferolka::cli {

// One gun of a comparison after its calculation.
struct ComparedGun {
    std::string Label;       // "A" to "D"
    std::string File;        // as given on the command line
    LoadedParameters Loaded; // after the overrides
    ShotOutcome Outcome;     // how the shot ended
    std::int32_t StepCount = 0;
    ShotSummary Summary;
    double MuzzleVelocity = 0;
    ShotDetails Details;

    bool Completed() const { return Outcome.Completed(); }
};

// The table: the guns' files and names, then one row per input and per result with each gun's
// value, and for B, C and D the difference from A (empty where equal; inputs in the fields'
// general format, results with the memo's decimals). A gun whose shot ended with a message shows
// "–" for its results and the message below the table.
std::string CompareTable(const std::vector<ComparedGun>& guns);

// Loads and calculates every file (all with the same overrides), prints the table and writes the
// plot of the completed shots when asked. A file that cannot be loaded ends the command with its
// message; a shot ending with a message is shown in the table and its message on standard error,
// and the command returns ExitFailure after printing the rest.
int ExecuteCompare(const CliOptions& options, CliPresenter& presenter);

} // namespace ferolka::cli

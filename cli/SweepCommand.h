#pragma once
// ferolka-cli sweep FILE --vary NAME=FROM:TO:COUNT [--vary ...] [--csv OUT] [--plot OUT.png] [--jobs N]

#include "cli/CliPresenter.h"
#include "cli/CommandLine.h"

namespace ferolka::cli {

// Loads the gun (with its overrides), runs the grid of shots on options.Jobs workers (every core
// when 0) with a progress bar on a terminal's standard error, writes the CSV and the plot when
// asked (each formed in full first, replaced whole or not at all) and prints the table. Shots
// that end with a message keep it in their row and the sweep goes on (status 0); a gun that
// cannot be loaded or an output that cannot be written shows its message and returns ExitFailure
// with nothing on standard output.
int ExecuteSweep(const CliOptions& options, CliPresenter& presenter);

} // namespace ferolka::cli

#pragma once
// ferolka-cli run FILE [--csv OUT] [--report OUT] [--details]

#include "cli/CliPresenter.h"
#include "cli/CommandLine.h"

namespace ferolka::cli {

// Loads the parameter set of options.InputFile (point separator) with its --set overrides, runs
// the calculate command on those field texts and prints the seven memo lines to standard output,
// with --details followed by the detail lines (ShotDetails.h). The optional CSV and
// report are formed in full before either is written, and each is replaced whole or not at all.
// A failure shows its message through presenter, prints nothing to standard output and returns
// ExitFailure.
int ExecuteRun(const CliOptions& options, CliPresenter& presenter);

} // namespace ferolka::cli

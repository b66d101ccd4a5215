#pragma once
// ferolka-cli params FILE

#include "cli/CliPresenter.h"
#include "cli/CommandLine.h"

namespace ferolka::cli {

// Prints the seventeen texts the load command would put into the fields, the weapon name first
// and then Edit1 to Edit16, one a line, with a decimal point; a --set override shows its text. A file that
// cannot be loaded shows its message through presenter, prints nothing and returns ExitFailure.
int ExecuteParams(const CliOptions& options, CliPresenter& presenter);

} // namespace ferolka::cli

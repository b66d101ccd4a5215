#pragma once
// chrono: a chronograph string's shots and what a chronograph shows of them.

#include "cli/CliPresenter.h"
#include "cli/CommandLine.h"

namespace ferolka::cli {

int ExecuteChrono(const CliOptions& options, CliPresenter& presenter);

} // namespace ferolka::cli

#pragma once
// calibrate: the values of one or two inputs of a gun that reproduce chronograph strings.

#include "cli/CliPresenter.h"
#include "cli/CommandLine.h"

namespace ferolka::cli {

int ExecuteCalibrate(const CliOptions& options, CliPresenter& presenter);

} // namespace ferolka::cli

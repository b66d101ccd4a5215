#pragma once
// report: the printable report of a gun (as the calculation window's "Tisk do PDF…" writes it)
// or of a tuning notebook, with chronograph strings, as a PDF drawn by the drawing module.

#include "cli/CliPresenter.h"
#include "cli/CommandLine.h"

namespace ferolka::cli {

int ExecuteReport(const CliOptions& options, CliPresenter& presenter);

} // namespace ferolka::cli

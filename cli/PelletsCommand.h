#pragma once
// pellets: the pellet catalogue, the shipped pellets with the user's own, as a table.

#include "cli/CliPresenter.h"
#include "cli/CommandLine.h"
#include "files/PelletCatalogue.h"

namespace ferolka::cli {

// The catalogue of files as a table on standard output, its problems on standard error (each
// naming its file and line). 1 when there was a problem, else 0.
int ListPellets(const CliOptions& options, const PelletFiles& files, CliPresenter& presenter);

// ListPellets with the files of this program and its user.
int ExecutePellets(const CliOptions& options, CliPresenter& presenter);

} // namespace ferolka::cli

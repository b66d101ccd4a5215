#pragma once
// ferolka-cli trajectory: the pellet's flight after the muzzle as a table (and a CSV file), and
// ferolka-cli bc: the ballistic coefficient from velocities measured downrange (the options in
// CliOptions, set as TrajectoryOptions.h tells).

#include "cli/CliPresenter.h"
#include "cli/CommandLine.h"

namespace ferolka::cli {

// The velocity comes from --velocity, else the chronograph string's mean, else the model's shot
// of the gun; the mass from --mass, else the gun's pellet, else the string's weight. Prints the
// table; --csv writes it as CSV.
int ExecuteTrajectory(const CliOptions& options, CliPresenter& presenter);

// Prints "BC = VALUE", then the measured and the model velocity at each distance.
int ExecuteBc(const CliOptions& options, CliPresenter& presenter);

} // namespace ferolka::cli

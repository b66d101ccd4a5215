#pragma once
// ferolka-cli spread FILE --shots N --sd NAME=PCT [--sd ...] [--seed S]

#include "cli/CliPresenter.h"
#include "cli/CommandLine.h"

namespace ferolka::cli {

// Prints the seed, the figures of muzzle velocity and energy, the share of shots over 16 J (those
// the energy limit stopped and those that left the muzzle above it) and how many shots ended
// with which message. Returns ExitFailure only when the gun cannot be loaded.
int ExecuteSpread(const CliOptions& options, CliPresenter& presenter);

} // namespace ferolka::cli

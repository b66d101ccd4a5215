#pragma once
// ferolka-cli solve FILE --vary NAME=LOW:HIGH (--target energy=J|velocity=M_S | --maximize QUANTITY)

#include "cli/CliPresenter.h"
#include "cli/CommandLine.h"

namespace ferolka::cli {

// Finds the input value, prints it, the quantity reached and the seven memo lines of the shot
// with that value (the shot "run --set NAME=VALUE" gives). A bracket without a change of sign,
// or a shot ending with a message on the way, shows a message and returns ExitFailure.
int ExecuteSolve(const CliOptions& options, CliPresenter& presenter);

} // namespace ferolka::cli

// ferolka-cli: the calculation and the file commands without the windows.

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/CalibrateCommand.h"
#include "cli/ChronoCommand.h"
#include "cli/CliPresenter.h"
#include "cli/CommandLine.h"
#include "cli/CompareCommand.h"
#include "cli/ExitCodes.h"
#include "cli/ParamsCommand.h"
#include "cli/PelletsCommand.h"
#include "cli/RunCommand.h"
#include "cli/SolveCommand.h"
#include "cli/SpreadCommand.h"
#include "cli/SweepCommand.h"
#include "frontend/Translation.h"

using namespace ferolka;
using namespace ferolka::cli;

int main(int argc, char** argv) {
    // Take the C locale from the environment as the windowed program does (Qt sets it), so the
    // command line gives the same texts as the windows under every locale.
    std::setlocale(LC_ALL, "");
    SetLanguage(LanguageOfEnvironment());

    CliOptions options;
    try {
        options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::fprintf(stderr, "ferolka-cli: %s\n%s", error.what(), UsageText().c_str());
        return ExitUsage;
    }

    CliPresenter presenter;
    ScopedPresenter scope(presenter);
    int status = ExitSuccess;
    switch (options.Command) {
    case CliCommand::Help:
        std::fputs(HelpText().c_str(), stdout);
        break;
    case CliCommand::Run:
        status = ExecuteRun(options, presenter);
        break;
    case CliCommand::Params:
        status = ExecuteParams(options, presenter);
        break;
    case CliCommand::Sweep:
        status = ExecuteSweep(options, presenter);
        break;
    case CliCommand::Solve:
        status = ExecuteSolve(options, presenter);
        break;
    case CliCommand::Spread:
        status = ExecuteSpread(options, presenter);
        break;
    case CliCommand::Compare:
        status = ExecuteCompare(options, presenter);
        break;
    case CliCommand::Chrono:
        status = ExecuteChrono(options, presenter);
        break;
    case CliCommand::Calibrate:
        status = ExecuteCalibrate(options, presenter);
        break;
    case CliCommand::Pellets:
        status = ExecutePellets(options, presenter);
        break;
    }
    // Output that cannot be written (a full disk, a closed pipe) is a failed run.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) status = ExitFailure;
    return status;
}

/*
 * Loads the gun inside RunHandler, whose false result means that the command was ended by an
 * error, and only after that joins the name and field texts and writes them in one call.
 */
#include "cli/ParamsCommand.h"

#include <cstdio>

#include "cli/ExitCodes.h"
#include "cli/LoadedGun.h"
#include "frontend/CommandBoundary.h"

namespace ferolka::cli {

int ExecuteParams(const CliOptions& options, CliPresenter& presenter) {
    LoadedParameters loaded;
    const bool finished =
        RunHandler([&] { loaded = LoadGun(options.InputFile, options.Overrides, presenter); });
    if (!finished) return ExitFailure;

    std::string text = loaded.Name + '\n';
    for (const std::string& field : loaded.Fields)
        text += field + '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    return ExitSuccess;
}

} // namespace ferolka::cli

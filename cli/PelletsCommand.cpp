#include "cli/PelletsCommand.h"

#include <cstdio>

#include "cli/ExitCodes.h"
#include "cli/TextTable.h"
#include "frontend/PelletTexts.h"

namespace ferolka::cli {

int ListPellets(const CliOptions& options, const PelletFiles& files, CliPresenter& presenter) {
    const PelletCatalogue catalogue = LoadPelletCatalogue(files);
    const std::string table = FormatTable(PelletRows(PelletsOfCalibre(catalogue.Pellets, options.CalibreMm)),
                                          {true, false, false, false, false, true});
    std::fwrite(table.data(), 1, table.size(), stdout);
    for (const PelletProblem& problem : catalogue.Problems) {
        presenter.SetFile(problem.File);
        presenter.ShowMessage(PelletProblemText(problem));
    }
    return catalogue.Problems.empty() ? ExitSuccess : ExitFailure;
}

int ExecutePellets(const CliOptions& options, CliPresenter& presenter) {
    return ListPellets(options, PelletFilesOfThisProgram(), presenter);
}

} // namespace ferolka::cli

#include "cli/ChronoCommand.h"

#include <cstdio>

#include "analysis/Statistics.h"
#include "cli/ChronographFile.h"
#include "cli/ChronographTable.h"
#include "cli/ExitCodes.h"
#include "cli/OutputFile.h"
#include "cli/PlotPictures.h"
#include "frontend/CommandBoundary.h"
#include "frontend/MessageCatalogue.h"
#include "platform/NumberText.h"

namespace ferolka::cli {

int ExecuteChrono(const CliOptions& options, CliPresenter& presenter) {
    std::string out;
    const bool finished = RunHandler([&] {
        const ChronographString string = ReadChronographString(options.InputFile, presenter);
        const std::optional<double> mass = options.PelletMassG ? options.PelletMassG : string.PelletMassG;
        const ChronographFigures velocity = Chronograph(string.Velocities);

        out = " Výstřelů: " + std::to_string(velocity.Count) + "\n";
        out += " Formát: " + std::string(ChronographFormatText(string.Format)) + ", jednotka rychlosti " +
               std::string(VelocityUnitText(string.Unit)) + "\n";
        if (mass) {
            out += " Hmotnost střely: " + FormatFixed(*mass, 0, 3) + " g (" +
                   (options.PelletMassG ? "--pellet-mass" : "ze souboru") + ")\n";
            const ChronographFigures energy = Chronograph(PelletEnergies(*mass, string.Velocities));
            out += ChronographTable(velocity, &energy);
        } else {
            out += ChronographTable(velocity, nullptr);
        }
        if (options.PlotFile)
            WriteOutputFile(*options.PlotFile,
                            Plots().ChronographPng(string, velocity, options.InputFile.filename().string()),
                            presenter);
    });
    if (!finished) return ExitFailure;
    std::fwrite(out.data(), 1, out.size(), stdout);
    return ExitSuccess;
}

} // namespace ferolka::cli

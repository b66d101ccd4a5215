#include "cli/RunCommand.h"

#include <cstdio>
#include <memory>

#include "cli/ExitCodes.h"
#include "cli/HistoryCsv.h"
#include "cli/LoadedGun.h"
#include "cli/OutputFile.h"
#include "cli/PlotPictures.h"
#include "cli/ZeroedHistory.h"
#include "engine/Calculation.h"
#include "files/ReportWriter.h"
#include "frontend/CommandBoundary.h"
#include "frontend/DetailLines.h"
#include "frontend/MessageCatalogue.h"

namespace ferolka::cli {

namespace {

constexpr char Separator = '.';

} // namespace

int ExecuteRun(const CliOptions& options, CliPresenter& presenter) {
    auto parameters = NewShotParameters(options);
    // Fresh zeroed memory is the cleared history the calculate command starts from, so the shot
    // goes through CalculateInputs, which does not clear it again (docs/performance.md).
    const ZeroedHistory history = MakeZeroedHistory();
    ShotSummary summary;
    SummaryLines lines;
    std::vector<std::string> details;

    const bool finished = RunHandler([&] {
        const LoadedParameters loaded = LoadGun(options.InputFile, options.Overrides, presenter);
        // The texts' own conversion first, for the message of the first bad field in the
        // command's order; once all convert, the numbers give Calculate's outcome bit for bit.
        Require(ConvertFieldTexts(loaded.Fields, Separator, *parameters));
        const WeaponInputs inputs = ConvertLoadedInputs(loaded, options);
        Require(CalculateInputs(inputs, *parameters, *history, summary));
        lines = FormatSummaryLines(*history, summary);
        if (options.Details) details = FormatDetailLines(ComputeShotDetails(inputs, *history, summary));

        std::string csv, report, plot;
        if (options.CsvFile) csv = HistoryCsv(*history);
        if (options.PlotFile) plot = Plots().ShotPng(*history, options.PlotX, options.PlotY);
        if (options.ReportFile) {
            ReportBytes built =
                BuildReport(loaded.Name, loaded.Fields, Separator, summary, MuzzleVelocity(*history));
            Require(built.Conversion);
            report = std::move(built.Bytes);
        }
        WriteOutputFiles({{options.CsvFile, csv}, {options.ReportFile, report}, {options.PlotFile, plot}},
                         presenter);
    });
    if (!finished) return ExitFailure;

    for (const std::string& line : lines) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }
    for (const std::string& line : details) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }
    return ExitSuccess;
}

} // namespace ferolka::cli

#include "cli/RunCommand.h"

#include <cstdio>
#include <memory>

#include "cli/ExitCodes.h"
#include "cli/HistoryCsv.h"
#include "engine/Calculation.h"
#include "files/AtomicFile.h"
#include "files/ParameterLoader.h"
#include "files/ReportWriter.h"
#include "platform/HandlerBoundary.h"

namespace ferolka::cli {

namespace {

constexpr char Separator = '.';

void WriteOutput(const std::filesystem::path& path, const std::string& bytes, CliPresenter& presenter) {
    presenter.SetFile(path);
    if (!WriteFileAtomically(path, bytes)) ShowErrorAndAbort(ReportNotSavedText);
}

} // namespace

int ExecuteRun(const CliOptions& options, CliPresenter& presenter) {
    auto parameters = std::make_unique<ModelParameters>();
    auto history = std::make_unique<ShotHistory>();
    ShotSummary summary;
    SummaryLines lines;

    const bool finished = RunHandler([&] {
        presenter.SetFile(options.InputFile);
        const LoadedParameters loaded = LoadParameters(options.InputFile, Separator);
        lines = Calculate(loaded.Fields, Separator, *parameters, *history, summary);

        std::string csv, report;
        if (options.CsvFile) csv = HistoryCsv(*history);
        if (options.ReportFile)
            report = BuildReport(loaded.Name, loaded.Fields, Separator, summary, MuzzleVelocity(*history));
        if (options.CsvFile) WriteOutput(*options.CsvFile, csv, presenter);
        if (options.ReportFile) WriteOutput(*options.ReportFile, report, presenter);
    });
    if (!finished) return ExitFailure;

    for (const std::string& line : lines) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }
    return ExitSuccess;
}

} // namespace ferolka::cli

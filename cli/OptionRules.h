#pragma once
// What each option of ferolka-cli does with its value and the rules between a command's options:
// the setters and checks that the tables of CommandTable.cpp name. Each throws UsageError with a
// text in the user's language for a value or a combination that does not fit.

#include <initializer_list>
#include <set>
#include <string_view>

#include "cli/CommandLine.h"

namespace ferolka::cli {

// A usage error of a text (Czech, context "CommandLine") in the user's language with its values
// filled in.
UsageError UsageProblem(std::string_view text, std::initializer_list<std::string_view> values = {});

void SetCsv(CliOptions& o, std::string_view name, std::string_view value);
void SetReport(CliOptions& o, std::string_view name, std::string_view value);
void SetPlot(CliOptions& o, std::string_view name, std::string_view value);
void SetPdf(CliOptions& o, std::string_view name, std::string_view value);
void SetDetails(CliOptions& o, std::string_view name, std::string_view value);
void SetOverride(CliOptions& o, std::string_view name, std::string_view value);
void SetVary(CliOptions& o, std::string_view name, std::string_view value);
void SetJobs(CliOptions& o, std::string_view name, std::string_view value);
void SetLanes(CliOptions& o, std::string_view name, std::string_view value);
void SetTarget(CliOptions& o, std::string_view name, std::string_view value);
void SetMaximize(CliOptions& o, std::string_view name, std::string_view value);
void SetShots(CliOptions& o, std::string_view name, std::string_view value);
void SetScatter(CliOptions& o, std::string_view name, std::string_view value);
void SetSeed(CliOptions& o, std::string_view name, std::string_view value);
void SetPlotX(CliOptions& o, std::string_view name, std::string_view value);
void SetPlotY(CliOptions& o, std::string_view name, std::string_view value);
void SetPelletMass(CliOptions& o, std::string_view name, std::string_view value);
void SetCalibre(CliOptions& o, std::string_view name, std::string_view value);
void SetChronograph(CliOptions& o, std::string_view name, std::string_view value);
void SetFit(CliOptions& o, std::string_view name, std::string_view value);

// The rules between the options of one command (CommandCheck).
void CheckSweep(const CliOptions& o, const std::set<std::string_view>& given);
void CheckSolve(const CliOptions& o, const std::set<std::string_view>& given);
void CheckSpread(const CliOptions& o, const std::set<std::string_view>& given);
void CheckCalibrate(const CliOptions& o, const std::set<std::string_view>& given);
// run and compare: --x and --y only with --plot, and no pellet travel against itself.
void CheckReport(const CliOptions& o, const std::set<std::string_view>& given);
void CheckPlotAxes(const CliOptions& o, const std::set<std::string_view>& given);

} // namespace ferolka::cli

#pragma once
// The command line of ferolka-cli: a subcommand, its file and its options, parsed into a plain
// struct. A new subcommand adds its name to CliCommand, its options to CliOptions and its rules
// to the tables in CommandLine.cpp.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ferolka::cli {

enum class CliCommand {
    Help,   // --help anywhere: the help text on standard output
    Run,    // run FILE [--csv OUT] [--report OUT]
    Params, // params FILE
};

struct CliOptions {
    CliCommand Command = CliCommand::Help;
    std::filesystem::path InputFile;                 // the report file to load
    std::optional<std::filesystem::path> CsvFile;    // run: the shot's histories
    std::optional<std::filesystem::path> ReportFile; // run: the report after the calculation
};

// A command line that does not fit; the text says why (Czech, without the program name).
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// arguments without the program name. Throws UsageError.
CliOptions ParseCommandLine(const std::vector<std::string>& arguments);

// The short usage lines shown after a usage error.
const char* UsageText();
// The full help: usage, subcommands, options, output and exit status.
const char* HelpText();

} // namespace ferolka::cli

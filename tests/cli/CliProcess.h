#pragma once
// Runs the built ferolka-cli (FEROLKA_CLI, set by the test's build) as a user would.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

#include "files/FilePath.h"
#include "tests/support/FileBytes.h"

namespace ferolka::test {

struct CliResult {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// Arguments are UTF-8 texts (paths convert implicitly); Czech letters and blanks pass unchanged.
inline CliResult RunCli(const std::vector<std::string>& arguments) {
    QStringList qArguments;
    for (const std::string& argument : arguments)
        qArguments << PathToQString(argument);
    QProcess process;
    process.start(QString::fromUtf8(FEROLKA_CLI), qArguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << "ferolka-cli did not finish";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

} // namespace ferolka::test

#pragma once
// Runs the built ferolka-cli (FEROLKA_CLI, set by the test's build) as a user would.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

#include "files/FilePath.h"
#include "tests/support/FileBytes.h"

namespace ferolka::test {

// What `run` prints for the reference gun: the seven lines of the window's result memo.
inline const std::string ReferenceMemo = "-----------------------------------------------------\n"
                                         " Počet kroků:             1124 \n"
                                         " Maximální tlak:           4.70  MPa\n"
                                         " Max. rychlost pístu:    8.81  m/s\n"
                                         " Max. teplota:          813.18  K\n"
                                         " Rychlost střely:      188.34  m/s\n"
                                         " Energie střely:           8.87  J\n";

struct CliResult {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

enum class Display { Inherited, None };

// Arguments are UTF-8 texts (paths convert implicitly); Czech letters and blanks pass unchanged.
// Display::None runs it as on a machine without a display, as scripts often do.
inline CliResult RunCli(const std::vector<std::string>& arguments, Display display = Display::Inherited) {
    QStringList qArguments;
    for (const std::string& argument : arguments)
        qArguments << PathToQString(argument);
    QProcess process;
    if (display == Display::None) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        process.setProcessEnvironment(environment);
    }
    process.start(QString::fromUtf8(FEROLKA_CLI), qArguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << "ferolka-cli did not finish";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

} // namespace ferolka::test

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

// The variables that choose the language and the locale; an empty value leaves one unset.
struct LocaleVariables {
    const char* Language = "";
    const char* LcAll = "";
    const char* LcMessages = "";
    const char* Lang = "";
};

// ferolka-cli as an English-speaking user runs it: LANG=en_US.UTF-8 and nothing else.
inline constexpr LocaleVariables EnglishUser = {"", "", "", "en_US.UTF-8"};

inline void SetLocaleVariables(QProcessEnvironment& environment, const LocaleVariables& variables) {
    const std::pair<const char*, const char*> values[] = {{"LANGUAGE", variables.Language},
                                                          {"LC_ALL", variables.LcAll},
                                                          {"LC_MESSAGES", variables.LcMessages},
                                                          {"LANG", variables.Lang}};
    for (const auto& [name, value] : values) {
        if (*value)
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        else
            environment.remove(QString::fromLatin1(name));
    }
}

// Arguments are UTF-8 texts (paths convert implicitly); Czech letters and blanks pass unchanged.
// Display::None runs it as on a machine without a display, as scripts often do. locale replaces the
// test's own language and locale variables.
inline CliResult RunCli(const std::vector<std::string>& arguments, Display display = Display::Inherited,
                        const LocaleVariables* locale = nullptr) {
    QStringList qArguments;
    for (const std::string& argument : arguments)
        qArguments << PathToQString(argument);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (display == Display::None) {
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
    }
    if (locale) SetLocaleVariables(environment, *locale);
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(FEROLKA_CLI), qArguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << "ferolka-cli did not finish";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

inline CliResult RunCliIn(const LocaleVariables& locale, const std::vector<std::string>& arguments) {
    return RunCli(arguments, Display::Inherited, &locale);
}

} // namespace ferolka::test

// The tuning window's unsaved work survives a crash of the real program: started with a gun and
// the tuning window open (a change), it writes the recovery file under its own XDG_STATE_HOME;
// killed with SIGKILL, the next start offers the file, and a yes brings the same session back
// (written again, unsaved, as it was), a no removes it. The program's questions are answered
// through its test-only hook FEROLKA_TEST_HOOKS (ui/main.cpp), since the tests' dialog seam
// cannot reach another process.

#include <chrono>
#include <filesystem>
#include <thread>

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "files/NotebookFile.h"
#include "files/ParameterLoader.h"
#include "tests/support/Examples.h"
#include "tests/support/TempFolder.h"

namespace ferolka::test {
namespace {

using namespace std::chrono_literals;

// The file's inode: an atomic write gives the file a new one.
ino_t Inode(const std::filesystem::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Waits until done() holds, at most 30 s.
template <class Condition> bool WaitFor(Condition done) {
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

class CrashRecovery : public testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(state_.Path().empty()); }
    void TearDown() override {
        program_.kill();
        program_.waitForFinished(10000);
    }

    // The program under state_'s XDG_STATE_HOME with hooks, its messages on standard error.
    void Start(const QString& hooks, const QStringList& arguments = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_STATE_HOME"), QString::fromStdString(state_.Path().string()));
        environment.insert(QStringLiteral("FEROLKA_TEST_HOOKS"), hooks);
        program_.setProcessEnvironment(environment);
        program_.setProcessChannelMode(QProcess::SeparateChannels);
        program_.start(QStringLiteral(FEROLKA_PROGRAM), arguments);
        ASSERT_TRUE(program_.waitForStarted(10000));
    }

    void Crash() {
        program_.kill(); // SIGKILL: nothing of the program runs afterwards
        ASSERT_TRUE(program_.waitForFinished(10000));
    }

    std::filesystem::path File() const { return state_.Path() / "ferolka" / "recovery.ferolka"; }

    TempFolder state_;
    QProcess program_;
};

TEST_F(CrashRecovery, NextStartRestoresWhatTheCrashLeft) {
    const QString gun = QString::fromStdString((ExamplesDir / "reference-4.5mm.txt").string());
    Start(QStringLiteral("tuning,recovery-ms=200"), {gun});
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(File()); }))
        << program_.readAllStandardError().toStdString();
    const NotebookReading written = ReadNotebookFile(File());
    ASSERT_TRUE(written.Ok());
    // The gun the calculation window loaded, taken over by the tuning window.
    const LoadResult loaded = LoadParameters(ExamplesDir / "reference-4.5mm.txt", '.');
    ASSERT_TRUE(loaded.Loaded());
    EXPECT_EQ(written.Contents.Gun.WeaponName, loaded.Parameters.Name);
    Crash();

    // Yes: the same session back, unsaved, so written again.
    const ino_t before = Inode(File());
    Start(QStringLiteral("answer-yes,recovery-ms=200"));
    ASSERT_TRUE(WaitFor([&] {
        const ino_t now = Inode(File());
        return now != 0 && now != before;
    })) << program_.readAllStandardError().toStdString();
    const NotebookReading restored = ReadNotebookFile(File());
    ASSERT_TRUE(restored.Ok());
    EXPECT_EQ(restored.Contents, written.Contents);
    Crash();
    EXPECT_FALSE(program_.readAllStandardError().isEmpty()) << "the question asked";

    // No: the file goes, and the program runs on.
    Start(QStringLiteral("answer-no,recovery-ms=200"));
    EXPECT_TRUE(WaitFor([&] { return !std::filesystem::exists(File()); }));
    EXPECT_EQ(program_.state(), QProcess::Running);
}

} // namespace
} // namespace ferolka::test

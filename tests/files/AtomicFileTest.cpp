#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "files/AtomicFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"

using namespace ferolka;
using namespace ferolka::test;
namespace fs = std::filesystem;

namespace {

TEST(AtomicFile, WriteRefusedPartWayFailsAndKeepsTheOldFile) {
    TempFolder dir;
    const fs::path path = dir.Path() / "Výstup.txt";
    WriteBytes(path, "old report");
    const std::string report(1175, 'r');
    for (rlim_t allowed : {rlim_t{0}, rlim_t{512}}) {
        SCOPED_TRACE(allowed);
        bool written = true;
        {
            const FileSizeLimit limit(allowed);
            written = WriteFileAtomically(path, report);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(ReadBytes(path), "old report");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
    }
    EXPECT_TRUE(WriteFileAtomically(path, report));
    EXPECT_EQ(ReadBytes(path), report);
}

} // namespace

// The chronograph reader on hand-made files of each format and each way a file can be refused,
// with the catalogue's message for every refusal.

#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "frontend/MessageCatalogue.h"
#include "tests/support/ChronographSamples.h"
#include "tests/support/FileBytes.h"

using namespace ferolka;
using namespace ferolka::test;
namespace fs = std::filesystem;

namespace {

// The same text with every line end written as lineEnd.
std::string WithLineEnds(const std::string& text, const std::string& lineEnd) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n' || text[i] == '\r') {
            out += lineEnd;
        } else {
            out += text[i];
        }
    }
    return out;
}

void ExpectSample(const ChronographReading& reading, const ChronographSample& sample) {
    ASSERT_TRUE(reading.Ok()) << ChronographText(reading);
    const ChronographString& string = reading.String;
    EXPECT_EQ(string.Format, sample.Format);
    EXPECT_EQ(string.Unit, sample.Unit);
    ASSERT_EQ(string.Velocities.size(), sample.Velocities.size());
    for (std::size_t i = 0; i < sample.Velocities.size(); ++i)
        EXPECT_NEAR(string.Velocities[i], sample.Velocities[i], 1e-9) << "shot " << i + 1;
    ASSERT_EQ(string.PelletMassG.has_value(), sample.PelletMassG.has_value());
    if (sample.PelletMassG) {
        EXPECT_NEAR(*string.PelletMassG, *sample.PelletMassG, 1e-12);
    }
}

TEST(ChronographReaderTest, ReadsEveryFormatFromItsContentWhateverTheLineEnds) {
    for (const ChronographSample& sample : ReadableChronographSamples()) {
        SCOPED_TRACE(sample.Name);
        ExpectSample(ParseChronograph(sample.Bytes), sample);
        for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
            SCOPED_TRACE(testing::Message() << "line ends " << static_cast<int>(lineEnd[0]) << " "
                                            << std::string(lineEnd).size());
            ExpectSample(ParseChronograph(WithLineEnds(sample.Bytes, lineEnd)), sample);
        }
    }
}

TEST(ChronographReaderTest, RefusesWithTheLineAndAMessageNamingIt) {
    for (const RefusedChronographSample& sample : RefusedChronographSamples()) {
        SCOPED_TRACE(sample.Name);
        const ChronographReading reading = ParseChronograph(sample.Bytes);
        EXPECT_EQ(reading.Outcome, sample.Outcome);
        EXPECT_EQ(reading.Line, sample.Line);
        EXPECT_TRUE(reading.String.Velocities.empty()) << "a refused file gives no shots";
        EXPECT_EQ(ChronographText(reading), sample.Message);
    }
}

TEST(ChronographReaderTest, ReadsFilesAndRefusesWhatIsNoReadableFile) {
    const fs::path dir = fs::temp_directory_path() / ("ferolka-chronograph-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const ChronographSample sample = ReadableChronographSamples().front();
    WriteBytes(dir / "série.csv", sample.Bytes);
    ExpectSample(ReadChronographFile(dir / "série.csv"), sample);

    for (const fs::path& path : {dir / "chybí.csv", dir}) {
        const ChronographReading reading = ReadChronographFile(path);
        EXPECT_EQ(reading.Outcome, ChronographOutcome::FileNotRead) << path;
        EXPECT_EQ(ChronographText(reading), "Soubor nenačten");
    }
    fs::remove_all(dir);
}

TEST(ChronographReaderTest, QuotesALongCellShortenedBetweenCharacters) {
    std::string cell = "a", quoted = "a";
    for (int i = 0; i < 40; ++i)
        cell += "č", quoted += i < 29 ? "č" : "";
    const ChronographReading reading = ParseChronograph(cell + "\n");
    EXPECT_EQ(reading.Outcome, ChronographOutcome::NotANumber);
    EXPECT_EQ(reading.Text, quoted + "…");
}

} // namespace

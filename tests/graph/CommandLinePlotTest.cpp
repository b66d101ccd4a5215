// ferolka-cli run --plot, run as a user would, without a display: the PNG is the picture the
// calculation window's graph shows after the same calculation.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "engine/Calculation.h"
#include "files/ParameterLoader.h"
#include "graph/PlotImage.h"
#include "platform/qt/Canvas.h"
#include "tests/support/CliRunner.h"

using namespace ferolka;

namespace {

const std::filesystem::path ReferenceExample =
    std::filesystem::path(FEROLKA_SOURCE_DIR) / "examples" / "reference-4.5mm.txt";

// Runs ferolka-cli without a display; it must say nothing on standard error.
int RunWithoutDisplay(const std::vector<std::string>& arguments) {
    const test::CliResult result = test::RunCli(arguments, test::Display::None);
    EXPECT_EQ(result.Err, "");
    return result.ExitCode;
}

char LocaleSeparator() {
    return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

TEST(CommandLinePlot, PressureAgainstPelletTravelAsTheWindowShowsIt) {
    QTemporaryDir folder;
    const QString out = folder.filePath("out.png");
    ASSERT_EQ(RunWithoutDisplay(
                  {"run", ReferenceExample.string(), "--plot", out.toStdString(), "--x", "1", "--y", "4"}),
              0);
    QImage png(out);
    ASSERT_EQ(png.size(), QSize(426, 258));

    auto parameters = std::make_unique<ModelParameters>();
    auto history = std::make_unique<ShotHistory>();
    ShotSummary summary;
    ASSERT_TRUE(Calculate(LoadParameters(ReferenceExample, '.').Parameters.Fields, '.', *parameters, *history,
                          summary)
                    .Completed());
    const QImage expected = ShotPlotImage(*history, 1, 4, LocaleSeparator());
    EXPECT_TRUE(png.convertToFormat(QImage::Format_RGB32) == expected);
    // The vertical stroke at travel 0 while the pellet waits for the start pressure.
    int stroke = 0;
    for (int y = 20; y < 223; ++y)
        stroke += expected.pixel(34, y) == ColorRed;
    EXPECT_GT(stroke, 20);

    // Defaults: pellet velocity against time.
    ASSERT_EQ(RunWithoutDisplay({"run", ReferenceExample.string(), "--plot", out.toStdString()}), 0);
    EXPECT_TRUE(QImage(out).convertToFormat(QImage::Format_RGB32) ==
                ShotPlotImage(*history, 0, 0, LocaleSeparator()));
}

} // namespace

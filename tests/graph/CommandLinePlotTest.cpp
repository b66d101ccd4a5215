// ferolka-cli run --plot, run as a user would, without a display: the PNG is the picture the
// calculation window's graph shows after the same calculation.

#include <filesystem>
#include <memory>
#include <string>

#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "engine/Calculation.h"
#include "files/ParameterLoader.h"
#include "graph/PlotImage.h"
#include "platform/qt/Canvas.h"

using namespace ferolka;

namespace {

const std::filesystem::path ReferenceExample =
    std::filesystem::path(FEROLKA_SOURCE_DIR) / "examples" / "reference-4.5mm.txt";

int RunCli(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(FEROLKA_CLI), arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.readAllStandardError().toStdString(), "");
    return process.exitCode();
}

char LocaleSeparator() {
    return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

TEST(CommandLinePlot, PressureAgainstPelletTravelAsTheWindowShowsIt) {
    QTemporaryDir folder;
    const QString out = folder.filePath("out.png");
    ASSERT_EQ(RunCli({"run", QString::fromStdString(ReferenceExample.string()), "--plot", out, "--x", "1",
                      "--y", "4"}),
              0);
    QImage png(out);
    ASSERT_EQ(png.size(), QSize(426, 258));

    auto parameters = std::make_unique<ModelParameters>();
    auto history = std::make_unique<ShotHistory>();
    ShotSummary summary;
    Calculate(LoadParameters(ReferenceExample, '.').Fields, '.', *parameters, *history, summary);
    const QImage expected = ShotPlotImage(*history, 1, 4, LocaleSeparator());
    EXPECT_TRUE(png.convertToFormat(QImage::Format_RGB32) == expected);
    // The vertical stroke at travel 0 while the pellet waits for the start pressure.
    int stroke = 0;
    for (int y = 20; y < 223; ++y)
        stroke += expected.pixel(34, y) == ColorRed;
    EXPECT_GT(stroke, 20);

    // Defaults: pellet velocity against time.
    ASSERT_EQ(RunCli({"run", QString::fromStdString(ReferenceExample.string()), "--plot", out}), 0);
    EXPECT_TRUE(QImage(out).convertToFormat(QImage::Format_RGB32) ==
                ShotPlotImage(*history, 0, 0, LocaleSeparator()));
}

} // namespace

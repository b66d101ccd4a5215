// trajectory --plot as a user sees the picture, looked at through Qt's image reader.

#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include "platform/NumberText.h"
#include "tests/support/CliRunner.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TextLines.h"

using namespace ferolka;
using namespace ferolka::test;

namespace {

// The picture: in the upper chart the drop curve comes down through the line of sight where the
// zero range is marked; in the lower one the energy curve crosses the limit line where the table's energy
// passes 16 J.
TEST(TrajectoryPlot, MarksTheZeroAndTheLimit) {
    const TempFolder dir_;
    const CliResult result = RunCli(
        {"trajectory", "--velocity", "300", "--mass", "0.53", "--bc", "0.02", "--zero", "40", "--range",
         "0:60:0.5", "--csv", (dir_.Path() / "t.csv").string(), "--plot", (dir_.Path() / "t.png").string()});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    const QImage image(QString::fromStdString((dir_.Path() / "t.png").string()));
    ASSERT_EQ(image.size(), QSize(640, 600));
    // The colours of the curves, the limit lines and the zero marker, whatever the antialiasing.
    using Colour = bool (*)(const QColor&);
    const Colour red = [](const QColor& c) { return c.red() > 140 && c.green() < 110 && c.blue() < 110; };
    const Colour green = [](const QColor& c) { return c.green() > 100 && c.red() < 110 && c.blue() < 110; };
    const Colour blue = [](const QColor& c) { return c.blue() > 140 && c.red() < 110 && c.green() < 160; };
    // The first column (row) of a band of the picture that a colour fills for a good part.
    const auto column = [&](int top, int bottom, Colour colour) {
        for (int x = 0; x < image.width(); ++x) {
            int count = 0;
            for (int y = top; y < bottom; ++y)
                count += colour(image.pixelColor(x, y));
            if (count > (bottom - top) / 3) return x;
        }
        return -1;
    };
    const auto row = [&](int top, int bottom, Colour colour) {
        for (int y = top; y < bottom; ++y) {
            int count = 0;
            for (int x = 0; x < image.width(); ++x)
                count += colour(image.pixelColor(x, y));
            if (count > image.width() / 3) return y;
        }
        return -1;
    };
    // The highest red pixel of a column.
    const auto curveAt = [&](int x, int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            if (red(image.pixelColor(x, y))) return y;
        return -1;
    };
    const int dropTop = 30, energyTop = 290, chartsEnd = 550;
    const int zeroX = column(dropTop, energyTop, blue);
    const int sightY = row(dropTop, energyTop, green);
    ASSERT_GT(zeroX, 0);
    ASSERT_GT(sightY, 0);
    EXPECT_EQ(column(energyTop, chartsEnd, blue), zeroX);
    // Four metres (40 px) before the zero the pellet is above the line of sight, four after below.
    EXPECT_LT(curveAt(zeroX - 40, dropTop, energyTop), sightY - 3);
    EXPECT_GT(curveAt(zeroX + 40, dropTop, energyTop), sightY + 3);
    // The range where the energy falls below 16 J, from the CSV, and where the curve crosses the line.
    double limitRange = -1, lastRange = 0;
    for (const std::string& line : Lines(ReadBytes((dir_.Path() / "t.csv").string()))) {
        if (line.starts_with("range")) continue;
        const std::vector<std::string> cells = CsvCells(line);
        const double range = ReadNumber(cells[0], '.').Value, energy = ReadNumber(cells[3], '.').Value;
        if (limitRange < 0 && energy < 16) limitRange = range;
        lastRange = range;
    }
    ASSERT_GT(limitRange, 5);
    const int limitY = row(energyTop, chartsEnd, green);
    ASSERT_GT(limitY, 0);
    int crossing = -1;
    for (int x = 0; x < image.width() && crossing < 0; ++x) {
        const int y = curveAt(x, energyTop, chartsEnd);
        if (y > limitY) crossing = x;
    }
    // The muzzle is at x = 70 (the charts' left margin), the last range at width - 16.
    const double crossingRange = (crossing - 70) * lastRange / (640 - 16 - 70);
    EXPECT_NEAR(crossingRange, limitRange, 1.0);
}

} // namespace

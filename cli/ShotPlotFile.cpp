#include "cli/ShotPlotFile.h"

#include <QLocale>

#include "graph/PlotImage.h"

namespace ferolka::cli {

namespace {

// The window's rule: the locale's separator when it is one ASCII character, else a point.
char LocaleDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80) return static_cast<char>(point.at(0).unicode());
    return '.';
}

} // namespace

std::string ShotPlotPng(const ShotHistory& history, int xIndex, int yIndex) {
    std::string png;
    WithOffscreenGui(
        [&] { png = PngBytes(ShotPlotImage(history, xIndex, yIndex, LocaleDecimalSeparator())); });
    return png;
}

} // namespace ferolka::cli

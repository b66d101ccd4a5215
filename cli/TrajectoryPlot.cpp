/*
 * Draws a pellet's flight as one picture: a title, the drop chart, the energy chart below it and a
 * note that explains the lines. Both charts come from one helper, which reads its quantity from
 * each point through a function it is given. Title, charts and note share the caller's separator,
 * so their numbers look alike. The PNG function wraps the drawing, since the charts need a widget
 * application.
 */
#include "cli/TrajectoryPlot.h"

#include <QPainter>

#include "cli/BatchPlots.h"
#include "frontend/Translation.h"
#include "graph/ChartView.h"
#include "graph/PictureText.h"
#include "graph/PlotImage.h"
#include "platform/NumberText.h"
#include "platform/qt/LocaleSeparator.h"

namespace ferolka::cli {

namespace {

// The bands fill the image height exactly: 30 + 2 * 260 + 50 = 600. A change here needs the same
// change in TrajectoryImageHeight, or the note is cut off or leaves a gap.
constexpr int TitleHeight = 30, ChartHeight = 260, NoteHeight = 50;

std::string Title(const PlottedTrajectory& t, char separator) {
    // A whole zero range is printed without decimals, any other with one: 25 gives "25", 27.5
    // gives "27.5" with a point as separator.
    std::string figures =
        FillIn(Translate("TrajectoryPlot", "%1 m/s, %2 g, BC %3 (%4), nastřelení %5 m"),
               {FixedText(t.MuzzleVelocity, 2, separator), FixedText(t.PelletMassG, 3, separator),
                ShortestRoundTrip(t.Bc, separator), t.LawName,
                FixedText(t.ZeroRangeM, t.ZeroRangeM == static_cast<int>(t.ZeroRangeM) ? 0 : 1, separator)});
    if (!t.Subject.empty()) figures = t.Subject + " – " + figures;
    return FillIn(Translate("TrajectoryPlot", "Dráha střely: %1"), {figures});
}

// value must return the unit that yTitle names; as a plain function pointer it takes only lambdas
// without captures.
QImage Chart(const PlottedTrajectory& t, const std::string& yTitle, double (*value)(const TrajectoryPoint&),
             std::optional<double> limit, const std::string& limitLabel, char separator) {
    ChartView chart;
    chart.SetTitles(std::string(Translate("TrajectoryPlot", "Vzdálenost [m]")), yTitle, separator);
    ChartCurve curve;
    for (const TrajectoryPoint& point : t.Points) {
        curve.Xs.push_back(point.RangeM);
        curve.Ys.push_back(value(point));
    }
    chart.ShowCurve(std::move(curve));
    chart.SetMarker(t.ZeroRangeM);
    chart.SetLimit(limit, limitLabel);
    return chart.Render(QSize(TrajectoryImageWidth, ChartHeight));
}

} // namespace

QImage TrajectoryImage(const PlottedTrajectory& t, char separator) {
    QImage image(TrajectoryImageWidth, TrajectoryImageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(PictureFont(13, true));
    painter.drawText(QRectF(8, 6, TrajectoryImageWidth - 16, TitleHeight - 8),
                     Qt::AlignHCenter | Qt::AlignVCenter, PictureText(Title(t, separator)));

    const std::string limitText = FixedText(t.LimitJ, 0, separator);
    // Heights are in metres, so -0.012 plots as -12 mm. The limit of 0.0 is the line of sight
    // itself.
    painter.drawImage(0, TitleHeight,
                      Chart(
                          t, std::string(Translate("TrajectoryPlot", "Pokles vůči záměrné [mm]")),
                          [](const TrajectoryPoint& p) { return p.HeightM * 1000; }, 0.0,
                          std::string(Translate("TrajectoryPlot", "záměrná")), separator));
    painter.drawImage(0, TitleHeight + ChartHeight,
                      Chart(
                          t, std::string(Translate("TrajectoryPlot", "Energie [J]")),
                          [](const TrajectoryPoint& p) { return p.EnergyJ; }, t.LimitJ,
                          FillIn(Translate("TrajectoryPlot", "hranice %1 J"), {limitText}), separator));

    painter.setFont(PictureFont(11));
    painter.setPen(Qt::black);
    const std::string note =
        FillIn(Translate("TrajectoryPlot", "Modrá čárkovaná čára: vzdálenost nastřelení %1 m. "
                                           "Zelená čára: záměrná (nahoře), hranice %2 J (dole)."),
               {FixedText(t.ZeroRangeM, t.ZeroRangeM == static_cast<int>(t.ZeroRangeM) ? 0 : 1, separator),
                limitText});
    painter.drawText(QRectF(8, TitleHeight + 2 * ChartHeight + 6, TrajectoryImageWidth - 16, NoteHeight - 10),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, PictureText(note));
    // Painting ends before the image is returned, so no painter is still active on it when the
    // caller receives it.
    painter.end();
    return image;
}

std::string TrajectoryPlotPng(const PlottedTrajectory& trajectory) {
    std::string png;
    // Drawing and encoding both happen inside the callback; png is captured by reference to carry
    // the bytes out.
    WithOffscreenWidgets([&] { png = PngBytes(TrajectoryImage(trajectory, DecimalSeparator())); });
    return png;
}

} // namespace ferolka::cli

#include "graph/EnergyMapData.h"

#include <algorithm>
#include <cmath>

#include "engine/ShotLimits.h"
#include "graph/ChartAxis.h"
#include "platform/NumberText.h"

namespace ferolka {

EnergyMapPicture EnergyMapOf(const std::vector<VaryRange>& ranges, const std::vector<BatchShot>& shots,
                             double ceilingJ) {
    EnergyMapPicture picture;
    picture.Ceiling = ceilingJ;
    picture.ScaleTitle = "E [J]";
    picture.Across = GridValues(ranges[0]);
    picture.Upwards = GridValues(ranges[1]);
    for (const BatchShot& shot : shots) {
        if (shot.Completed())
            picture.Cells.push_back({EnergyCell::Value, shot.Summary.MuzzleEnergy});
        else
            picture.Cells.push_back(
                {shot.Outcome.Ending == ShotEnding::EnergyLimit ? EnergyCell::OverLimit : EnergyCell::Other});
    }
    picture.OverLimitMark = "> " + FloatToStr(ceilingJ, '.');
    picture.OtherMark = "×";
    return picture;
}

bool AnyEnergyCell(const EnergyMapPicture& picture, enum EnergyCell::Kind kind) {
    return std::any_of(picture.Cells.begin(), picture.Cells.end(),
                       [kind](const EnergyCell& cell) { return cell.Kind == kind; });
}

EnergyRange EnergyRangeOf(const EnergyMapPicture& picture) {
    EnergyRange range{INFINITY, -INFINITY};
    for (const EnergyCell& cell : picture.Cells)
        if (cell.Kind == EnergyCell::Value)
            range.Low = std::min(range.Low, cell.Energy), range.High = std::max(range.High, cell.Energy);
    return range;
}

std::vector<IsoSegment> EnergyContour(const EnergyMapPicture& picture) {
    if (!picture.Limit) return {};
    std::vector<GridSample> samples;
    for (const EnergyCell& cell : picture.Cells)
        samples.push_back(cell.Kind == EnergyCell::Value ? GridSample{GridSample::Value, cell.Energy}
                          : cell.Kind == EnergyCell::OverLimit
                              ? GridSample{GridSample::Above, picture.Ceiling}
                              : GridSample{GridSample::Unknown, 0});
    return IsoLine(samples, static_cast<int>(picture.Across.size()), static_cast<int>(picture.Upwards.size()),
                   *picture.Limit);
}

double GridPosition(const std::vector<double>& values, double value) {
    if (values.size() < 2 || values.back() == values.front()) return 0;
    return (value - values.front()) / (values.back() - values.front()) *
           static_cast<double>(values.size() - 1);
}

AxisTicks MapTicks(const std::vector<double>& values, double pixels, double pixelsPerTick) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    // A single value: with about two significant digits more than its size.
    if (!(*high > *low)) return {{*low}, TickStep(std::abs(*low), 100, StepRounding::Nearest)};
    const double step =
        TickStep(*high - *low, std::max(2, static_cast<int>(pixels / pixelsPerTick)), StepRounding::Up);
    return {TicksOver(*low, *high, step), step};
}

Rgb EnergyScaleRgb(double t) {
    static const double stops[][3] = {
        {68, 1, 84}, {59, 82, 139}, {33, 145, 140}, {94, 201, 98}, {253, 231, 37}};
    t = std::clamp(std::isfinite(t) ? t : 0.5, 0.0, 1.0) * 4;
    const int i = std::min(static_cast<int>(t), 3);
    const double f = t - i;
    const auto mix = [&](int c) {
        return static_cast<int>(std::lround(stops[i][c] + (stops[i + 1][c] - stops[i][c]) * f));
    };
    return {mix(0), mix(1), mix(2)};
}

} // namespace ferolka

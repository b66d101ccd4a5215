#pragma once
// What the map of muzzle energy over two inputs shows, without drawing it: a cell per shot (its
// energy, or whether the energy limit or anything else stopped it), the colours of the scale, the
// contour of the limit and the round ticks of both inputs. The desktop draws it with Qt
// (EnergyMapPicture.h), the page on a canvas from the same data.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/BatchRunner.h"
#include "analysis/IsoLine.h"
#include "analysis/SweepGrid.h"

namespace ferolka {

struct EnergyCell {
    enum Kind { Value, OverLimit, Other } Kind = Value; // a shot the energy limit or anything else stopped
    double Energy = 0;                                  // J, for a Value
};

struct EnergyMapPicture {
    std::string Title, XTitle, YTitle;
    std::string ScaleTitle;                   // above the colour scale
    std::vector<double> Across, Upwards;      // the first input's values, the second's
    std::vector<EnergyCell> Cells;            // cell i * Upwards.size() + j
    double Ceiling = 0;                       // J: the energy the OverLimit cells' shots went beyond
    std::string OverLimitMark, OtherMark;     // written in the cells that have no value
    std::string OverLimitLegend, OtherLegend; // what those cells mean
    std::optional<double> Limit;              // J: its contour is drawn across the cells
    std::string LimitLegend;                  // what the contour is
    std::optional<std::size_t> Picked;        // a cell framed (an index into Cells)
    std::vector<std::string> Notes;           // lines under the legend
};

// The map of a two-input sweep (its ranges and shots, in SweepPlan's order): the grid, a cell per
// shot, the scale's title and the marks of the cells without a value; ceilingJ: the energy
// ceiling the shots were held to. The titles, the legends and the limit are the caller's.
EnergyMapPicture EnergyMapOf(const std::vector<VaryRange>& ranges, const std::vector<BatchShot>& shots,
                             double ceilingJ);

// Whether any cell is of kind.
bool AnyEnergyCell(const EnergyMapPicture& picture, enum EnergyCell::Kind kind);

// The lowest and the highest energy of the cells with a value (low above high when none has one),
// and where an energy lies between them, 0 to 1 (0.5 when they are one).
struct EnergyRange {
    double Low = 0, High = 0;
    double Share(double energy) const { return High > Low ? (energy - Low) / (High - Low) : 0.5; }
};
EnergyRange EnergyRangeOf(const EnergyMapPicture& picture);

// The limit's contour in grid units (none without a limit): a stopped shot passed the ceiling.
std::vector<IsoSegment> EnergyContour(const EnergyMapPicture& picture);

// Where value lies along the grid of values, in cells from the first one's centre.
double GridPosition(const std::vector<double>& values, double value);

// The round values among values' range, with their step, about one per pixelsPerTick of pixels;
// the one value of a single one.
struct AxisTicks {
    std::vector<double> Values;
    double Step = 1;
};
AxisTicks MapTicks(const std::vector<double>& values, double pixels, double pixelsPerTick);

// The colours the cells are filled with: the scale's colour at t = 0 for the lowest energy up to
// t = 1 for the highest (a perceptually even scale, the viridis stops), a red for a shot the
// energy limit stopped and a grey for any other ending; and the limit's contour.
struct Rgb {
    int Red = 0, Green = 0, Blue = 0;
    bool operator==(const Rgb&) const = default;
};
Rgb EnergyScaleRgb(double t);
inline constexpr Rgb EnergyLimitRgb{205, 60, 60};
inline constexpr Rgb OtherMessageRgb{200, 200, 200};
inline constexpr Rgb ContourRgb{255, 0, 255};
// Whether a cell's text on a cell of scale share t is white (on the dark end) or black.
inline bool WhiteTextOnScale(double t) {
    return t < 0.6;
}

} // namespace ferolka

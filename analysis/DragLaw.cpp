#include "analysis/DragLaw.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace ferolka {

double InterpolatedCd(const DragTable& table, double mach) {
    const auto above = std::upper_bound(table.Mach.begin(), table.Mach.end(), mach);
    if (above == table.Mach.begin()) return table.Cd.front();
    if (above == table.Mach.end()) return table.Cd.back();
    const std::size_t i = static_cast<std::size_t>(above - table.Mach.begin());
    const double share = (mach - table.Mach[i - 1]) / (table.Mach[i] - table.Mach[i - 1]);
    return table.Cd[i - 1] + share * (table.Cd[i] - table.Cd[i - 1]);
}

Drag::Drag(const DragLaw& law, double ballisticCoefficient, const Air& air)
    : law(law), speedOfSound(air.SpeedOfSound), highestSpeed(std::numeric_limits<double>::infinity()) {
    if (law.Form == DragLaw::Kind::Constant) {
        constantFactor = air.Density / StandardAirDensity / (ConstantDragLength * ballisticCoefficient);
    } else {
        tableScale = std::numbers::pi / 8 * air.Density /
                     (ballisticCoefficient * KilogramsPerSquareMetrePerPoundPerSquareInch);
        highestSpeed = law.Table->Mach.back() * air.SpeedOfSound;
    }
}

} // namespace ferolka

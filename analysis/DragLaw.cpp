#include "analysis/DragLaw.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "analysis/G1Table.h"

namespace ferolka {

DragTable G1Table() {
    return {{G1Mach.begin(), G1Mach.end()}, {G1Cd.begin(), G1Cd.end()}};
}

DragLaw DragLaw::G1() {
    return {Kind::Tabulated, G1Mach, G1Cd};
}

double InterpolatedCd(std::span<const double> mach, std::span<const double> cd, double at) {
    const auto above = std::upper_bound(mach.begin(), mach.end(), at);
    if (above == mach.begin()) return cd.front();
    if (above == mach.end()) return cd.back();
    const std::size_t i = static_cast<std::size_t>(above - mach.begin());
    const double share = (at - mach[i - 1]) / (mach[i] - mach[i - 1]);
    return cd[i - 1] + share * (cd[i] - cd[i - 1]);
}

Drag::Drag(const DragLaw& law, double ballisticCoefficient, const Air& air)
    : law(law), speedOfSound(air.SpeedOfSound), highestSpeed(std::numeric_limits<double>::infinity()) {
    if (law.Form == DragLaw::Kind::Constant) {
        constantFactor = air.Density / StandardAirDensity / (ConstantDragLength * ballisticCoefficient);
    } else {
        tableScale = std::numbers::pi / 8 * air.Density /
                     (ballisticCoefficient * KilogramsPerSquareMetrePerPoundPerSquareInch);
        highestSpeed = law.Mach.back() * air.SpeedOfSound;
    }
}

} // namespace ferolka

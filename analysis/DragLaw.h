#pragma once
// The drag laws of the trajectory: a pellet's deceleration from its velocity relative to the air,
// scaled by its ballistic coefficient BC in lb/in².
//   - Tabulated (G1 or a user's table): a = (pi/8) rho Cd(M) |u| u / (BC * 703.0696), with Cd
//     interpolated linearly in the Mach number M = |u| / a between the table's points;
//   - Constant: a = (rho / 1.2250) |u| u / (8000 * 0.9144 m * BC), the classic pellet calculators'
//     law: in standard air the velocity falls by a factor e over 8000 BC yards.

#include <vector>

#include "analysis/Atmosphere.h"

namespace ferolka {

inline constexpr double KilogramsPerSquareMetrePerPoundPerSquareInch = 703.0696;
inline constexpr double MetresPerYard = 0.9144;
inline constexpr double StandardAirDensity = 1.2250; // kg/m³
// The constant-drag law's length per unit BC: 8000 yards.
inline constexpr double ConstantDragLength = 8000 * MetresPerYard;

// Drag coefficient against Mach number, the Mach numbers strictly increasing.
struct DragTable {
    std::vector<double> Mach;
    std::vector<double> Cd;
};

// The G1 drag function of the Ballistic Research Laboratory, compiled in from data/g1-drag.csv.
const DragTable& G1Table();

// Cd at mach, linear between the table's points; mach must lie within the table.
double InterpolatedCd(const DragTable& table, double mach);

struct DragLaw {
    enum class Kind { Tabulated, Constant } Form = Kind::Tabulated;
    const DragTable* Table = nullptr; // Tabulated: not owned, outlives the law

    static DragLaw G1() { return {Kind::Tabulated, &G1Table()}; }
    static DragLaw Constant() { return {Kind::Constant, nullptr}; }
    static DragLaw Of(const DragTable& table) { return {Kind::Tabulated, &table}; }
};

// The drag of one pellet in one air: Factor(speed) = k with the deceleration k |u| u, for a
// speed relative to the air of at most HighestSpeed().
class Drag {
  public:
    Drag(const DragLaw& law, double ballisticCoefficient, const Air& air);
    // The fastest speed through the air the law covers (the table's last Mach); unbounded for
    // the constant law.
    double HighestSpeed() const { return highestSpeed; }
    double Factor(double speed) const {
        if (law.Form == DragLaw::Kind::Constant) return constantFactor;
        return tableScale * InterpolatedCd(*law.Table, speed / speedOfSound);
    }

  private:
    DragLaw law;
    double speedOfSound;
    double highestSpeed;
    double constantFactor = 0; // 1/m
    double tableScale = 0;     // 1/m per unit Cd
};

} // namespace ferolka

#pragma once
// The spring calculator's arithmetic: the force of a helical compression spring.

#include <array>

namespace ferolka {

// The calculator's five fields in its order (wire, outer diameter, active coils, compression,
// shear modulus): the values it opens with and their units.
inline constexpr std::array<double, 5> SpringStartValues = {2.9, 19, 33, 35, 81.5};
inline constexpr std::array<const char*, 5> SpringUnits = {"mm", "mm", "", "mm", "GPa"};

// F = G d^4 s / (8 Dm^3 n) with the mean coil diameter Dm = D - d, rounded up to a whole
// newton. wire d, outer diameter D and compression s in mm, the shear modulus G in GPa, n the
// number of active coils. Nothing is validated: zero and negative values enter the formula as
// they are (a negative mean diameter gives a negative force). A zero denominator ends the
// command with the division-by-zero fault, or the invalid operation when the numerator is zero
// too; a result beyond the double range with the overflow.
double SpringForceNewtons(double wireMm, double outerDiameterMm, double activeCoils, double compressionMm,
                          double shearModulusGPa);

} // namespace ferolka

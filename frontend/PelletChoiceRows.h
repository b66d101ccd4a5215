#pragma once
// Which pellet for a gun (analysis/PelletChoice.h) as the table both front ends show: per pellet
// its mass, BC, the gun's muzzle velocity and energy with it, and drop, velocity and energy at the
// range, or the message of a shot or flight that ended with one.

#include <string>
#include <vector>

#include "analysis/PelletChoice.h"
#include "files/PelletCatalogue.h"
#include "frontend/TableCells.h"

namespace ferolka {

// The catalogue's pellets as the comparison takes them, in their order; a BC with its law.
std::vector<PelletCandidate> PelletCandidates(const std::vector<Pellet>& pellets);

// The BC with its law ("0.021 (G1)" with a point), or "–" without one (as the catalogue's list
// shows it).
Cell CandidateBcCell(const PelletCandidate& pellet);

// The header (titles in the user's language, the range in the downrange ones), then a row a
// pellet: name, mass [g] (3 decimals), BC, muzzle velocity [m/s] and energy [J] (2), drop [mm] (1,
// negative below the line of sight), velocity [m/s] and energy [J] (2) at the range, and the
// message. A pellet without a BC has empty downrange cells; a shot that ended with a message has
// empty result cells and the message in the last.
CellRows PelletChoiceRows(const PelletChoice& choice);

} // namespace ferolka

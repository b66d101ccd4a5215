#pragma once
// What both front ends show of the pellet catalogue: the message of a bad line or file, and the
// cells of a pellet's row (made text at each front end's edge, with its separator).

#include <string>
#include <string_view>

#include "files/PelletCatalogue.h"
#include "frontend/TableCells.h"

namespace ferolka {

// The message of a problem of the catalogue, without the file's name (the front end names it).
std::string PelletProblemText(const PelletProblem& problem);

// "FILE: message", for a list of problems.
std::string PelletProblemLine(const PelletProblem& problem);

// How a BC's law is shown beside it: "G1", "const", "G1, zákon neuveden" for a BC whose source
// names no law, "GA, počítáno jako G1" for the airgun calculators' law; "" for none.
std::string PelletLawLabel(PelletDragLaw law);

// The BC with its law ("0.021 (G1)", "0.021 (G1, zákon neuveden)"), or "–" without one.
Cell PelletBcCell(const Pellet& pellet);

// What became of a pellet saved to the user's catalogue at file, naming the pellet.
std::string PelletSavingText(const PelletSaving& saving, const Pellet& pellet, const std::string& file);

// The header and a row a pellet: name, calibre [mm], mass [g] and [gr], BC with its law, source.
CellRows PelletRows(const std::vector<Pellet>& pellets);

// The calibres of the pellets, each once (within PelletsOfCalibre's tolerance), from the smallest:
// the list that narrows the catalogue's table.
std::vector<double> PelletCalibres(const std::vector<Pellet>& pellets);

} // namespace ferolka

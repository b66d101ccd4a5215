#pragma once
// What both front ends show of the pellet catalogue: the message of a bad line or file, and the
// cells of a pellet's row.

#include <string>
#include <string_view>

#include "files/PelletCatalogue.h"
#include "frontend/TextCells.h"

namespace ferolka {

// The message of a problem of the catalogue, without the file's name (the front end names it).
std::string PelletProblemText(const PelletProblem& problem);

// "FILE: message", for a list of problems.
std::string PelletProblemLine(const PelletProblem& problem);

// How a drag law is written in the files and shown: "G1", "const", "" for none.
std::string_view DragLawText(PelletDragLaw law);

// The BC with its law ("0.021 (G1)"), or "–" without one. Numbers with the decimal point.
std::string PelletBcText(const Pellet& pellet);

// The header and a row a pellet: name, calibre [mm], mass [g] and [gr], BC with its law, source.
// Numbers with the decimal point.
TextRows PelletRows(const std::vector<Pellet>& pellets);

} // namespace ferolka

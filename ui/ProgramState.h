#pragma once
// What the calculation leaves behind for the windows: the engine's working vector, the time
// histories of the last shot and its summary, and the graph store the plot is drawn from. The
// program owns one, created in main and handed to the calculation window; tests make their own
// (it is big: allocate it on the heap).

#include "engine/ModelParameters.h"
#include "engine/ShotHistory.h"
#include "engine/ShotSummary.h"
#include "graph/GraphStore.h"

namespace ferolka {

struct ProgramState {
    ModelParameters Parameters;
    ShotHistory History;
    ShotSummary Summary;
    GraphStore Graphs;
};

} // namespace ferolka

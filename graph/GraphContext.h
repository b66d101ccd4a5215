#pragma once
// Binds the graph operations to their data: the store, the host of each graph index and the
// source of the shot's step count, which every series walk reads at the time of the walk.

#include <array>
#include <cstdint>

#include "graph/GraphHost.h"
#include "graph/GraphScale.h"
#include "graph/GraphStore.h"

namespace ferolka {

struct GraphContext {
    explicit GraphContext(GraphStore& store) : Store(store) {}

    GraphStore& Store;
    // Host of each graph index, not owned. A graph without a host is scaled but never drawn, and
    // maps pixels as a host of size 0 x 0.
    std::array<GraphHost*, MaxGraphs> Hosts{};
    // The shot's StepCount (ShotHistory), read at every series walk; null reads as 0.
    const std::int32_t* StepCount = nullptr;
    // Decimal separator of tick labels and of the cursor readout: the user's.
    char DecimalSeparator = '.';
};

inline int CurrentStepCount(const GraphContext& context) {
    return context.StepCount ? *context.StepCount : 0;
}

// Graph g's ranges with its host's current size.
inline PlotFrame CurrentFrame(const GraphContext& context, int g) {
    const GraphHost* host = context.Hosts[g];
    return MakePlotFrame(context.Store, g, host ? host->HostWidth() : 0, host ? host->HostHeight() : 0);
}

} // namespace ferolka

#pragma once
// The operations that change a graph's data or ranges. Each ends by repainting the graph.
// Graph indexes g and series slots s are 0 to 9; anything else throws std::out_of_range.

#include <cstdint>
#include <span>

#include "graph/GraphContext.h"

namespace ferolka {

// Copies the source entries first, first + step, ... up to last of xs and ys into points 0, 1, ...
// of series s of graph g, activates the series with the given style, rescales the graph
// (AutoScale, discarding any zoom) and repaints it. Points 0 to 10000 of the slot are zeroed
// first, so a series ends after its copied points. last < first copies nothing.
// Returns true; with more than SeriesCapacity points ((last - first) div step >= 10010) it
// returns false after the zeroing, and flag, style, ranges and picture stay as they were (the
// front ends say "too much data"). A step below 1, or a range reaching outside xs or ys, throws
// std::invalid_argument / std::out_of_range before anything changes.
[[nodiscard]] bool AddSeries(GraphContext& context, std::span<const double> xs, std::span<const double> ys,
                             int first, int last, int step, int g, int s, std::int32_t style);

// Deactivates series s of graph g (its points stay), rescales and repaints the graph.
void RemoveSeries(GraphContext& context, int g, int s);

// Sets graph g's ranges to 0 to 1.05 on both axes with two-decimal labels, repaints it and ends
// any drag. Series flags and points are left as they are.
void ResetGraph(GraphContext& context, int g);

// Throws std::out_of_range unless 0 <= g < MaxGraphs.
void CheckGraphIndex(int g);

} // namespace ferolka

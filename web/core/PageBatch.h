#pragma once
// A batch of shots for the page, which runs the core on one thread: the plan in slices, so that
// the page hears how far it has come between them. The rows are the batch runner's, the same
// whatever the slices.

#include <vector>

#include "analysis/BatchRunner.h"
#include "web/core/PageCall.h"

namespace ferolka::web {

// The rows of plan; progress hears (doneBefore + shots done, total) after each slice.
std::vector<BatchShot> RunPageBatch(const BatchPlan& plan, const ProgressReport& progress, double doneBefore,
                                    double total);

} // namespace ferolka::web

// The batched engine's kernels for the x86-64 baseline (SSE2).
#include "engine/LaneKernel.h"

namespace ferolka::lanes {

LaneKernel BaselineKernel(int lanes) {
    return KernelFor(lanes);
}

} // namespace ferolka::lanes

// The batched engine's kernels for AVX2 (compiled with -mavx2).
#include "engine/LaneKernel.h"

namespace ferolka::lanes {

LaneKernel Avx2Kernel(int lanes) {
    return KernelFor(lanes);
}

} // namespace ferolka::lanes

// The batched engine's kernels for AVX-512 (compiled with -mavx512f).
#include "engine/LaneKernel.h"

namespace ferolka::lanes {

LaneKernel Avx512Kernel(int lanes) {
    return KernelFor(lanes);
}

} // namespace ferolka::lanes

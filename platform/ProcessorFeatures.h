#pragma once
// Which vector instruction sets the processor offers and the system enables.

namespace ferolka {

enum class VectorSet {
    Avx2,
    Avx512, // AVX-512 Foundation
};

bool ProcessorRuns(VectorSet set);

} // namespace ferolka

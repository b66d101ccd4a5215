#include "platform/ProcessorFeatures.h"

#if __has_include(<sys/platform/x86.h>) && (defined(__x86_64__) || defined(__i386__))
// The header is written in C: its functions return _Bool, which g++ takes as an extension and
// clang++ in standard C++ does not.
#if defined(__clang__) && !defined(_Bool)
#define _Bool bool
#define FEROLKA_BOOL_FOR_A_C_HEADER
#endif
#include <sys/platform/x86.h>
#if defined(FEROLKA_BOOL_FOR_A_C_HEADER)
#undef _Bool
#undef FEROLKA_BOOL_FOR_A_C_HEADER
#endif
// CPU_FEATURE_ACTIVE came with glibc 2.33 (before it: CPU_FEATURE_USABLE).
#if defined(CPU_FEATURE_ACTIVE)
#define FEROLKA_GLIBC_CPU_FEATURES 1
#endif
#endif

namespace ferolka {

bool ProcessorRuns(VectorSet set) {
#if defined(FEROLKA_GLIBC_CPU_FEATURES)
    // The C library's own record, made once when the program is loaded. GCC's
    // __builtin_cpu_supports brings a constructor that queries the processor again at every
    // start, and in a virtual machine each query is a trip to the hypervisor.
    switch (set) {
    case VectorSet::Avx512:
        return CPU_FEATURE_ACTIVE(AVX512F);
    case VectorSet::Avx2:
        return CPU_FEATURE_ACTIVE(AVX2);
    }
    return false;
#elif defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    switch (set) {
    case VectorSet::Avx512:
        return __builtin_cpu_supports("avx512f");
    case VectorSet::Avx2:
        return __builtin_cpu_supports("avx2");
    }
    return false;
#else
    (void)set;
    return false;
#endif
}

} // namespace ferolka

// The reciprocal throughput of double division and square root per lane, with the widest
// vectors of the processor (AVX-512, measured only where the processor has it) and with
// AVX2's: 16 independent chains, so that the divider, not a chain's latency, sets the pace.
#include <immintrin.h>

#include <benchmark/benchmark.h>

namespace {

constexpr int Chains = 16;
constexpr int Rounds = 4096;

template <int W> struct Vector { typedef double Values __attribute__((vector_size(W * sizeof(double)))); };

// The loops of each width, compiled for its instruction set.
#define FEROLKA_CHAINS(W, TARGET, SQRT)                                                                      \
    __attribute__((target(TARGET), noinline)) void Chains##W(Vector<W>::Values* x, bool root) {              \
        using V = Vector<W>::Values;                                                                         \
        V divisor;                                                                                           \
        for (int j = 0; j < W; ++j)                                                                          \
            divisor[j] = 1.0000001;                                                                          \
        for (int r = 0; r < Rounds; ++r)                                                                     \
            for (int c = 0; c < Chains; ++c) {                                                               \
                x[c] = root ? (V)SQRT(x[c]) : x[c] / divisor;                                                \
                asm volatile("" : "+v"(x[c]));                                                               \
            }                                                                                                \
    }
FEROLKA_CHAINS(8, "avx512f", _mm512_sqrt_pd)
FEROLKA_CHAINS(4, "avx2", _mm256_sqrt_pd)
#undef FEROLKA_CHAINS

template <int W, bool Root> void Throughput(benchmark::State& state) {
    if (!__builtin_cpu_supports(W == 8 ? "avx512f" : "avx2")) {
        state.SkipWithError("the processor lacks the instruction set");
        return;
    }
    using V = typename Vector<W>::Values;
    alignas(64) V x[Chains];
    for (auto _ : state) {
        for (int c = 0; c < Chains; ++c)
            for (int j = 0; j < W; ++j)
                x[c][j] = 2.0 + c + j;
        if constexpr (W == 8)
            Chains8(x, Root);
        else
            Chains4(x, Root);
        benchmark::DoNotOptimize(x);
    }
    // Nanoseconds of CPU time per lane of one operation.
    state.counters["ns_per_lane"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * Rounds * Chains * W * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(Throughput<8, false>)->Name("Divide/avx512");
BENCHMARK(Throughput<8, true>)->Name("SquareRoot/avx512");
BENCHMARK(Throughput<4, false>)->Name("Divide/avx2");
BENCHMARK(Throughput<4, true>)->Name("SquareRoot/avx2");

} // namespace

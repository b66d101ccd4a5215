#pragma once
// The batched engine's vector kernel (LaneBlock.h), compiled once for each instruction set by
// LaneKernel*.cpp, each with its own -m options. Everything here has internal linkage: no
// function compiled for a wider instruction set may stand in at link time for one that the
// baseline code calls. The step is ShotEquations::Evaluate, RungeKutta4Step and DriveShot's
// rules written lane-wise with the same operations in the same order, so every lane gets the
// bits of the single-shot engine.

#include <immintrin.h>

#include <cstdint>

#include "engine/LaneBlock.h"
#include "engine/ShotDriver.h"
#include "engine/ShotLimits.h"
#include "platform/FloatingPoint.h"

namespace ferolka::lanes {
namespace {

#if defined(__AVX512F__)
constexpr int NativeWidth = 8;
#elif defined(__AVX2__)
constexpr int NativeWidth = 4;
#else
constexpr int NativeWidth = 2;
#endif

template <int W> struct Native {
    typedef double Values __attribute__((vector_size(W * sizeof(double))));
    // All ones where true: what a comparison of Values gives.
    typedef long Mask __attribute__((vector_size(W * sizeof(long))));
};

// G vectors side by side: every operation is issued for all of them at once, so that G
// independent chains of divisions and square roots keep the divider busy.
template <class T, int G> struct Group { T v[G]; };

#define FEROLKA_EACH(G) _Pragma("GCC unroll 16") for (int g = 0; g < (G); ++g)

template <class T, int G>
[[gnu::always_inline]] inline Group<T, G> operator+(const Group<T, G>& a, const Group<T, G>& b) {
    Group<T, G> r;
    FEROLKA_EACH(G) r.v[g] = a.v[g] + b.v[g];
    return r;
}
template <class T, int G>
[[gnu::always_inline]] inline Group<T, G> operator-(const Group<T, G>& a, const Group<T, G>& b) {
    Group<T, G> r;
    FEROLKA_EACH(G) r.v[g] = a.v[g] - b.v[g];
    return r;
}
template <class T, int G>
[[gnu::always_inline]] inline Group<T, G> operator*(const Group<T, G>& a, const Group<T, G>& b) {
    Group<T, G> r;
    FEROLKA_EACH(G) r.v[g] = a.v[g] * b.v[g];
    return r;
}
template <class T, int G>
[[gnu::always_inline]] inline Group<T, G> operator/(const Group<T, G>& a, const Group<T, G>& b) {
    Group<T, G> r;
    FEROLKA_EACH(G) r.v[g] = a.v[g] / b.v[g];
    return r;
}
template <class T, int G>
[[gnu::always_inline]] inline Group<T, G> operator*(const Group<T, G>& a, double s) {
    Group<T, G> r;
    FEROLKA_EACH(G) r.v[g] = a.v[g] * s;
    return r;
}
template <class T, int G>
[[gnu::always_inline]] inline Group<T, G> operator*(double s, const Group<T, G>& a) {
    Group<T, G> r;
    FEROLKA_EACH(G) r.v[g] = s * a.v[g];
    return r;
}
template <class T, int G>
[[gnu::always_inline]] inline Group<T, G> operator+(const Group<T, G>& a, double s) {
    Group<T, G> r;
    FEROLKA_EACH(G) r.v[g] = a.v[g] + s;
    return r;
}
template <class T, int G>
[[gnu::always_inline]] inline Group<T, G> operator&(const Group<T, G>& a, const Group<T, G>& b) {
    Group<T, G> r;
    FEROLKA_EACH(G) r.v[g] = a.v[g] & b.v[g];
    return r;
}
template <class T, int G>
[[gnu::always_inline]] inline Group<T, G> operator|(const Group<T, G>& a, const Group<T, G>& b) {
    Group<T, G> r;
    FEROLKA_EACH(G) r.v[g] = a.v[g] | b.v[g];
    return r;
}
template <class T, int G> [[gnu::always_inline]] inline Group<T, G> operator~(const Group<T, G>& a) {
    Group<T, G> r;
    FEROLKA_EACH(G) r.v[g] = ~a.v[g];
    return r;
}

// N lanes as G native vectors of W lanes.
template <int N> struct Lanes {
    static constexpr int W = N < NativeWidth ? N : NativeWidth;
    static constexpr int G = N / W;
    using Values = typename Native<W>::Values;
    using Mask = typename Native<W>::Mask;
    using D = Group<Values, G>;
    using M = Group<Mask, G>;

    [[gnu::always_inline]] static D Load(const double* p) {
        D r;
        FEROLKA_EACH(G) __builtin_memcpy(&r.v[g], p + g * W, sizeof(Values));
        return r;
    }
    [[gnu::always_inline]] static void Store(double* p, const D& x) {
        FEROLKA_EACH(G) __builtin_memcpy(p + g * W, &x.v[g], sizeof(Values));
    }
    [[gnu::always_inline]] static M LoadMask(const void* p) {
        M r;
        FEROLKA_EACH(G)
        __builtin_memcpy(&r.v[g], static_cast<const char*>(p) + g * sizeof(Mask), sizeof(Mask));
        return r;
    }
    [[gnu::always_inline]] static void StoreMask(void* p, const M& x) {
        FEROLKA_EACH(G) __builtin_memcpy(static_cast<char*>(p) + g * sizeof(Mask), &x.v[g], sizeof(Mask));
    }
    [[gnu::always_inline]] static D Splat(double s) {
        D r;
        FEROLKA_EACH(G) for (int j = 0; j < W; ++j) r.v[g][j] = s;
        return r;
    }
    [[gnu::always_inline]] static M SplatMask(std::int64_t s) {
        M r;
        FEROLKA_EACH(G) for (int j = 0; j < W; ++j) r.v[g][j] = s;
        return r;
    }
    [[gnu::always_inline]] static M Greater(const D& a, const D& b) {
        M r;
        FEROLKA_EACH(G) r.v[g] = a.v[g] > b.v[g];
        return r;
    }
    [[gnu::always_inline]] static M GreaterEqual(const D& a, const D& b) {
        M r;
        FEROLKA_EACH(G) r.v[g] = a.v[g] >= b.v[g];
        return r;
    }
    [[gnu::always_inline]] static M Equal(const D& a, const D& b) {
        M r;
        FEROLKA_EACH(G) r.v[g] = a.v[g] == b.v[g];
        return r;
    }
    [[gnu::always_inline]] static D Select(const M& m, const D& a, const D& b) {
        D r;
        FEROLKA_EACH(G) r.v[g] = m.v[g] ? a.v[g] : b.v[g];
        return r;
    }
    [[gnu::always_inline]] static M Select(const M& m, const M& a, const M& b) {
        M r;
        FEROLKA_EACH(G) r.v[g] = m.v[g] ? a.v[g] : b.v[g];
        return r;
    }
    [[gnu::always_inline]] static D Sqrt(const D& x) {
        D r;
        FEROLKA_EACH(G) {
            if constexpr (sizeof(Values) == 64)
#if defined(__clang__)
                r.v[g] = (Values)_mm512_sqrt_pd((__m512d)x.v[g]);
#else
                // _mm512_sqrt_pd's undefined source draws a false warning from GCC 12; with every
                // lane selected the source is not read.
                r.v[g] = (Values)__builtin_ia32_sqrtpd512_mask((__v8df)x.v[g], (__v8df)x.v[g], (__mmask8)-1,
                                                               _MM_FROUND_CUR_DIRECTION);
#endif
            else if constexpr (sizeof(Values) == 32)
                r.v[g] = (Values)_mm256_sqrt_pd((__m256d)x.v[g]);
            else
                r.v[g] = (Values)_mm_sqrt_pd((__m128d)x.v[g]);
        }
        return r;
    }
    [[gnu::always_inline]] static bool Any(const M& m) {
        Mask all = m.v[0];
        FEROLKA_EACH(G) all |= m.v[g];
        if constexpr (sizeof(Mask) == 64)
            return _mm512_test_epi64_mask((__m512i)all, (__m512i)all) != 0;
        else if constexpr (sizeof(Mask) == 32)
            return !_mm256_testz_si256((__m256i)all, (__m256i)all);
        else
            return _mm_movemask_pd((__m128d)all) != 0;
    }
    // What ComputedBeforeHere does for one value.
    [[gnu::always_inline]] static void ComputedBeforeHere(const D& x) {
        FEROLKA_EACH(G) asm volatile("" : : "v"(x.v[g]));
    }
};

template <int N> KernelStop Advance(LaneBlock& b, int maxSteps) {
    using L = Lanes<N>;
    using D = typename L::D;
    using M = typename L::M;
    const auto c = [&b](Constant k) __attribute__((always_inline)) {
        return L::Load(b.Constants[k]);
    };
    const D zero = L::Splat(0), one = L::Splat(1);

    // The one-pass equations (ShotEquations::Evaluate). A lane where they have no value gets a
    // harmless volume and radicand instead, so that it raises no flag the single-shot engine
    // would not, and is marked.
    const auto evaluate = [&](const D* x, D* r) __attribute__((always_inline)) {
        const D gasVolume = c(InitialVolume) - c(PistonArea) * x[0] + c(BoreArea) * x[2] + c(DeadBoreVolume);
        const M volumeLeft = L::Greater(gasVolume, zero);
        const D volume = L::Select(volumeLeft, gasVolume, one);
        const D pressure = x[4] / volume;
        const D radicand = pressure * pressure - (pressure * c(BoreFlowResistance) * (c(DeadLength) + x[2]) *
                                                  x[3] / c(BoreDiameter)) /
                                                     (volume / c(AirMass));
        const M negative = L::Greater(zero, radicand);
        const D basePressure = L::Sqrt(L::Select(negative, one, radicand));

        const M forward = L::GreaterEqual(x[1], zero);
        const D motionSign = L::Select(forward, one, L::Splat(-1.0));
        const D springFactor = L::Select(forward, L::Splat(0.9), one);
        r[0] = x[1];
        r[1] = (springFactor * c(SpringRate) * (c(Stroke) - x[0]) + springFactor * c(MinSpringForce) -
                (c(PistonArea) + motionSign * c(FrictionCoefficient) * c(SealArea)) *
                    (pressure - c(AtmosphericPressure))) /
               c(AcceleratedMass);
        r[2] = x[3];
        r[3] = (basePressure - c(AtmosphericPressure)) * c(BoreArea) / c(PelletInertia);
        r[4] = (c(PistonArea) * x[1] * pressure - c(BoreArea) * x[3] * basePressure) * c(ExponentLessOne);
        return volumeLeft & ~negative;
    };
#define FEROLKA_COMPONENTS _Pragma("GCC unroll 5") for (int j = 0; j < 5; ++j)

    D y[5], previous[EntrySize], peaks[PeakCount];
    FEROLKA_COMPONENTS y[j] = L::Load(b.State[j]);
    for (int v = 0; v < EntrySize; ++v)
        previous[v] = L::Load(b.Previous[v]);
    for (int v = 0; v < PeakCount; ++v)
        peaks[v] = L::Load(b.Peaks[v]);
    D step = L::Load(b.Step);
    M released = L::LoadMask(b.Released);
    bool histories = false;
    for (int j = 0; j < N; ++j)
        histories |= b.History[j] != nullptr;

    const auto store = [&] {
        FEROLKA_COMPONENTS L::Store(b.State[j], y[j]);
        for (int v = 0; v < EntrySize; ++v)
            L::Store(b.Previous[v], previous[v]);
        for (int v = 0; v < PeakCount; ++v)
            L::Store(b.Peaks[v], peaks[v]);
        L::Store(b.Step, step);
        L::StoreMask(b.Released, released);
    };

    for (int s = 0; s < maxSteps; ++s) {
        // RungeKutta4Step.
        const D dt = c(TimeStep);
        D time = step * dt;
        D w[5], rate[5], k1[5], k2[5], k3[5], k4[5], next[5];
        FEROLKA_COMPONENTS w[j] = y[j];
        M valid = evaluate(w, rate);
        FEROLKA_COMPONENTS k1[j] = rate[j] * dt;
        FEROLKA_COMPONENTS w[j] = k1[j] * 0.5 + y[j];
        time = dt * 0.5 + time;
        valid = valid & evaluate(w, rate);
        FEROLKA_COMPONENTS k2[j] = rate[j] * dt;
        FEROLKA_COMPONENTS w[j] = k2[j] * 0.5 + y[j];
        valid = valid & evaluate(w, rate);
        FEROLKA_COMPONENTS k3[j] = rate[j] * dt;
        FEROLKA_COMPONENTS w[j] = y[j] + k3[j];
        time = dt * 0.5 + time;
        valid = valid & evaluate(w, rate);
        FEROLKA_COMPONENTS k4[j] = rate[j] * dt;
        // A lane without derivatives keeps its state: it ends here, and its values must not
        // raise flags in the entry.
        const M invalid = ~valid;
        FEROLKA_COMPONENTS next[j] =
            L::Select(invalid, y[j], (2.0 * k2[j] + k1[j] + 2.0 * k3[j] + k4[j]) * (1.0 / 6.0) + y[j]);

        // DriveShot's entry and rules.
        D e[EntrySize];
        e[Time] = time;
        e[PistonTravel] = next[0];
        e[PistonVelocity] = next[1];
        e[PelletTravel] = next[2];
        e[PelletVelocity] = next[3];
        e[Pressure] = next[4] / (c(InitialVolume) - c(PistonArea) * next[0] + c(BoreArea) * next[2] +
                                 c(DeadBoreVolume));
        e[Temperature] = next[4] / c(AirMass) * (1.0 / GasConstantOfAir);

        const M stopped = L::Greater(e[PistonTravel], c(Stroke));
        next[0] = L::Select(stopped, c(Stroke), next[0]);
        next[1] = L::Select(stopped, zero, next[1]);
        e[PistonTravel] = next[0];
        e[PistonVelocity] = next[1];
        const M atStepLimit = L::GreaterEqual(step, L::Splat(MaxStepIndex));
        // A shot stopped by the step limit records its entry before the hold.
        const D unheldTravel = e[PelletTravel], unheldVelocity = e[PelletVelocity];
        const M held = ~released & L::Greater(c(ReleasePressure), e[Pressure]);
        next[2] = L::Select(held, zero, next[2]);
        next[3] = L::Select(held, zero, next[3]);
        e[PelletTravel] = next[2];
        e[PelletVelocity] = next[3];
        const M nowReleased = released | L::GreaterEqual(e[Pressure], c(ReleasePressure));
        const M atMuzzle = L::GreaterEqual(next[2], c(BarrelLength));
        const D energy = 0.5 * c(PelletMass) * e[PelletVelocity] * e[PelletVelocity];
        const M overEnergy = L::Greater(energy, L::Splat(MaxPelletEnergy));

        // One test of the flags for every lane and every value of the step: a lane that raised
        // one is found and shot again alone by the driver.
        for (int v = 0; v < EntrySize; ++v)
            L::ComputedBeforeHere(e[v]);
        L::ComputedBeforeHere(energy);
        if (RaisedFloatingPointFault() != FloatingPointFault::None) {
            store();
            return KernelStop::Faulted;
        }

        const M ended = invalid | atStepLimit | atMuzzle | overEnergy;
        const auto code = [](LaneEnd end) { return L::SplatMask(static_cast<std::int64_t>(end)); };
        M end = L::Select(overEnergy, code(LaneEnd::EnergyLimit), code(LaneEnd::None));
        end = L::Select(
            atMuzzle,
            L::Select(L::Equal(step, zero), code(LaneEnd::MuzzleInFirstStep), code(LaneEnd::Completed)), end);
        end = L::Select(atStepLimit, code(LaneEnd::StepLimit), end);
        end = L::Select(invalid, code(LaneEnd::StageInvalid), end);

        if (histories) {
            alignas(64) double values[EntrySize][N], unheld[2][N], index[N];
            alignas(64) std::int64_t ends[N];
            for (int v = 0; v < EntrySize; ++v)
                L::Store(values[v], e[v]);
            L::Store(unheld[0], unheldTravel);
            L::Store(unheld[1], unheldVelocity);
            L::Store(index, step);
            L::StoreMask(ends, end);
            for (int j = 0; j < N; ++j) {
                ShotHistory* h = b.History[j];
                const auto laneEnd = static_cast<LaneEnd>(ends[j]);
                if (!h || laneEnd == LaneEnd::StageInvalid) continue;
                const int i = static_cast<int>(index[j]);
                const bool limit = laneEnd == LaneEnd::StepLimit;
                h->Time[i] = values[Time][j];
                h->PistonTravel[i] = values[PistonTravel][j];
                h->PistonVelocity[i] = values[PistonVelocity][j];
                h->PelletTravel[i] = limit ? unheld[0][j] : values[PelletTravel][j];
                h->PelletVelocity[i] = limit ? unheld[1][j] : values[PelletVelocity][j];
                h->Pressure[i] = values[Pressure][j];
                h->Temperature[i] = values[Temperature][j];
            }
        }

        // The previous entry joins the peaks, unless the shot ended here: a completed shot's
        // summary leaves out its last two entries.
        const M going = ~ended;
        const auto fold = [&](Peak peak, const D& value) __attribute__((always_inline)) {
            peaks[peak] = L::Select(going & L::Greater(value, peaks[peak]), value, peaks[peak]);
        };
        fold(MaxPressure, previous[Pressure]);
        fold(MaxPistonVelocity, previous[PistonVelocity]);
        fold(MaxTemperature, previous[Temperature]);
        fold(MaxAbsPistonTravel, L::Select(L::Greater(zero, previous[PistonTravel]),
                                           zero - previous[PistonTravel], previous[PistonTravel]));
        fold(MaxAbsPelletTravel, L::Select(L::Greater(zero, previous[PelletTravel]),
                                           zero - previous[PelletTravel], previous[PelletTravel]));
        for (int v = 0; v < EntrySize; ++v)
            previous[v] = L::Select(going, e[v], previous[v]);
        FEROLKA_COMPONENTS y[j] = next[j];
        released = nowReleased;
        step = L::Select(going, step + 1.0, step);

        if (L::Any(ended)) {
            store();
            L::StoreMask(b.End, end);
            FEROLKA_COMPONENTS L::Store(b.Working[j], w[j]);
            L::Store(b.Clock, time);
            return KernelStop::Ended;
        }
    }
    store();
    return KernelStop::StepsDone;
#undef FEROLKA_COMPONENTS
}

#undef FEROLKA_EACH

[[maybe_unused]] LaneKernel KernelFor(int lanes) {
    switch (lanes) {
    case 2:
        return &Advance<2>;
    case 4:
        return &Advance<4>;
    case 8:
        return &Advance<8>;
    case 16:
        return &Advance<16>;
    case 32:
        return &Advance<32>;
    }
    return nullptr;
}

} // namespace
} // namespace ferolka::lanes

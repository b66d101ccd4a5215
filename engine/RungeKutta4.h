#pragma once
// One step of the classical fourth-order Runge-Kutta method over a small fixed-size state of any
// value type (ModelValue.h): a double for one shot, a group of lanes for the batched engine.
// The stages are formed in the shot model's own operation order (the recorded histories depend
// on it bit for bit).

#include <array>
#include <cstddef>
#include <utility>

#include "engine/ModelValue.h"

namespace ferolka {

namespace detail {

// Calls f(0) to f(N - 1), unrolled by construction at any optimisation level: as a loop, each
// stage's values would make a round trip through memory, lengthening the step's chain of
// dependent operations.
template <class F, std::size_t... j>
[[gnu::always_inline]] inline void ForEachIndex(const F& f, std::index_sequence<j...>) {
    (f(j), ...);
}
template <std::size_t N, class F> [[gnu::always_inline]] inline void ForEachComponent(const F& f) {
    ForEachIndex(f, std::make_index_sequence<N>{});
}

} // namespace detail

// System: callable as valid = system(const std::array<T, N>& x, std::array<T, N>& dxdt), giving
// the time derivatives at x, and where they exist (true, or the lanes where they do); it does not
// see the time (the models are autonomous). working is where every stage's state is built and
// what the system is evaluated at; after the step it holds the fourth stage's state. time
// advances by dt in two halves, as the stages do. Returns where the step is valid.
// For a double: returns false as soon as a stage's system does, leaving y as it was, working at
// that stage's state and time where that stage put it. For a group of lanes every stage is
// evaluated; a lane without derivatives at some stage keeps its y.
// Always inlined: a caller's state can then stay in registers through the step.
template <std::size_t N, class T, class System>
[[gnu::always_inline]] inline MaskOf<T> RungeKutta4Step(const System& system, std::array<T, N>& y,
                                                        std::array<T, N>& working, T& time, const T& dt) {
    using detail::ForEachComponent;
    // The stages' weighted sum is formed as the stages come, in the order of
    // (2 k2 + k1 + 2 k3 + k4): the same operations as at the end, but k1 to k3 are not all kept
    // to the end, and fewer values compete for the registers.
    std::array<T, N> rate, k1, k2, k3, k4, sum;

    working = y;
    MaskOf<T> valid = system(working, rate);
    if (EndsHere(valid)) return valid;
    ForEachComponent<N>([&](std::size_t j)
                            __attribute__((always_inline)) { k1[j] = rate[j] * dt; }); // k1 = f(y) dt

    ForEachComponent<N>([&](std::size_t j)
                            __attribute__((always_inline)) { working[j] = k1[j] * 0.5 + y[j]; });
    time = dt * 0.5 + time;
    valid = valid & system(working, rate);
    if (EndsHere(valid)) return valid;
    ForEachComponent<N>([&](std::size_t j)
                            __attribute__((always_inline)) { k2[j] = rate[j] * dt; }); // k2 = f(y + k1/2) dt
    ForEachComponent<N>([&](std::size_t j) __attribute__((always_inline)) { sum[j] = 2 * k2[j] + k1[j]; });

    ForEachComponent<N>([&](std::size_t j)
                            __attribute__((always_inline)) { working[j] = k2[j] * 0.5 + y[j]; });
    valid = valid & system(working, rate);
    if (EndsHere(valid)) return valid;
    ForEachComponent<N>([&](std::size_t j)
                            __attribute__((always_inline)) { k3[j] = rate[j] * dt; }); // k3 = f(y + k2/2) dt
    ForEachComponent<N>([&](std::size_t j) __attribute__((always_inline)) { sum[j] = sum[j] + 2 * k3[j]; });

    ForEachComponent<N>([&](std::size_t j) __attribute__((always_inline)) { working[j] = y[j] + k3[j]; });
    time = dt * 0.5 + time;
    valid = valid & system(working, rate);
    if (EndsHere(valid)) return valid;
    ForEachComponent<N>([&](std::size_t j)
                            __attribute__((always_inline)) { k4[j] = rate[j] * dt; }); // k4 = f(y + k3) dt
    ForEachComponent<N>([&](std::size_t j) __attribute__((always_inline)) { sum[j] = sum[j] + k4[j]; });

    // y += (k1 + 2 k2 + 2 k3 + k4) / 6, where the step is valid
    ForEachComponent<N>([&](std::size_t j) __attribute__((always_inline)) {
        y[j] = Select(valid, sum[j] * (1.0 / 6.0) + y[j], y[j]);
    });
    return valid;
}

} // namespace ferolka

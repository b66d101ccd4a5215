#pragma once
// One step of the classical fourth-order Runge-Kutta method over a small fixed-size state, with
// the shot model's own operation order (the recorded histories depend on it bit for bit).

#include <array>
#include <cstddef>
#include <utility>

namespace ferolka {

namespace detail {

// Calls f(0) to f(N - 1), unrolled by construction at any optimisation level: as a loop, each
// stage's values would make a round trip through memory, lengthening the step's chain of
// dependent operations.
template <std::size_t N, class F> [[gnu::always_inline]] inline void ForEachComponent(const F& f) {
    [&]<std::size_t... j>(std::index_sequence<j...>) {
        (f(j), ...);
    }
    (std::make_index_sequence<N>{});
}

} // namespace detail

// System: callable as bool system(const std::array<double, N>& x, std::array<double, N>& dxdt),
// giving the time derivatives at x and true, or false where they do not exist; it does not see
// the time (the models are autonomous). working is where every stage's state is built and what
// the system is evaluated at; after the step it holds the fourth stage's state. time advances by
// dt in two halves, as the stages do. Returns false as soon as a stage's system does, leaving y
// as it was, working at that stage's state and time where that stage put it.
// Always inlined: a caller's state can then stay in registers through the step.
template <std::size_t N, class System>
[[gnu::always_inline]] inline bool RungeKutta4Step(const System& system, std::array<double, N>& y,
                                                   std::array<double, N>& working, double& time, double dt) {
    using detail::ForEachComponent;
    std::array<double, N> rate, k1, k2, k3, k4;

    working = y;
    if (!system(working, rate)) return false;
    ForEachComponent<N>([&](std::size_t j) { k1[j] = rate[j] * dt; }); // k1 = f(y) dt

    ForEachComponent<N>([&](std::size_t j) { working[j] = k1[j] * 0.5 + y[j]; });
    time = dt * 0.5 + time;
    if (!system(working, rate)) return false;
    ForEachComponent<N>([&](std::size_t j) { k2[j] = rate[j] * dt; }); // k2 = f(y + k1/2) dt

    ForEachComponent<N>([&](std::size_t j) { working[j] = k2[j] * 0.5 + y[j]; });
    if (!system(working, rate)) return false;
    ForEachComponent<N>([&](std::size_t j) { k3[j] = rate[j] * dt; }); // k3 = f(y + k2/2) dt

    ForEachComponent<N>([&](std::size_t j) { working[j] = y[j] + k3[j]; });
    time = dt * 0.5 + time;
    if (!system(working, rate)) return false;
    ForEachComponent<N>([&](std::size_t j) { k4[j] = rate[j] * dt; }); // k4 = f(y + k3) dt

    // y += (k1 + 2 k2 + 2 k3 + k4) / 6
    ForEachComponent<N>(
        [&](std::size_t j) { y[j] = (2 * k2[j] + k1[j] + 2 * k3[j] + k4[j]) * (1.0 / 6.0) + y[j]; });
    return true;
}

} // namespace ferolka

#pragma once
// One step of the classical fourth-order Runge-Kutta method over a small fixed-size state, with
// the shot model's own operation order (the recorded histories depend on it bit for bit).

#include <array>
#include <cstddef>

namespace ferolka {

// System: callable as system(const std::array<double, N>& x, std::array<double, N>& dxdt),
// giving the time derivatives at x; it does not see the time (the models are autonomous).
// working is where every stage's state is built and what the system is evaluated at; after the
// step it holds the fourth stage's state. time advances by dt in two halves, as the stages do.
template <std::size_t N, class System>
void RungeKutta4Step(const System& system, std::array<double, N>& y, std::array<double, N>& working,
                     double& time, double dt) {
    std::array<double, N> rate, k1, k2, k3, k4;

    working = y;
    system(working, rate);
    for (std::size_t j = 0; j < N; ++j) k1[j] = rate[j] * dt; // k1 = f(y) dt

    for (std::size_t j = 0; j < N; ++j) working[j] = k1[j] * 0.5 + y[j];
    time = dt * 0.5 + time;
    system(working, rate);
    for (std::size_t j = 0; j < N; ++j) k2[j] = rate[j] * dt; // k2 = f(y + k1/2) dt

    for (std::size_t j = 0; j < N; ++j) working[j] = k2[j] * 0.5 + y[j];
    system(working, rate);
    for (std::size_t j = 0; j < N; ++j) k3[j] = rate[j] * dt; // k3 = f(y + k2/2) dt

    for (std::size_t j = 0; j < N; ++j) working[j] = y[j] + k3[j];
    time = dt * 0.5 + time;
    system(working, rate);
    for (std::size_t j = 0; j < N; ++j) k4[j] = rate[j] * dt; // k4 = f(y + k3) dt

    // y += (k1 + 2 k2 + 2 k3 + k4) / 6
    for (std::size_t j = 0; j < N; ++j) y[j] = (2 * k2[j] + k1[j] + 2 * k3[j] + k4[j]) * (1.0 / 6.0) + y[j];
}

} // namespace ferolka

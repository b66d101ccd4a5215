/*
 * Reduces a string of shots to its summary figures and converts pellet mass and velocity to
 * energy, keeping no state between calls.
 */
#include "analysis/Statistics.h"

#include <algorithm>
#include <cmath>

namespace ferolka {

ChronographFigures Chronograph(const std::vector<double>& values) {
    ChronographFigures figures;
    figures.Count = static_cast<int>(values.size());
    // Leaves every figure at zero and keeps values[0] and the division by Count from being reached
    // without a shot.
    if (values.empty()) return figures;
    double sum = 0;
    figures.Lowest = figures.Highest = values[0];
    for (double v : values) {
        sum += v;
        figures.Lowest = std::min(figures.Lowest, v);
        figures.Highest = std::max(figures.Highest, v);
    }
    figures.Mean = sum / figures.Count;
    if (figures.Count > 1) {
        // Needs the finished mean, hence a second pass: 1, 2, 3 has mean 2, squares 2 and
        // deviation sqrt(2 / 2) = 1.
        double squares = 0;
        for (double v : values)
            squares += (v - figures.Mean) * (v - figures.Mean);
        figures.StandardDeviation = std::sqrt(squares / (figures.Count - 1));
    }
    return figures;
}

double PelletEnergy(double grams, double velocity) {
    // Grams become kilograms to give joules: 0.5 g at 200 m/s is 10 J.
    return 0.5 * (grams / 1000) * velocity * velocity;
}

std::vector<double> PelletEnergies(double grams, const std::vector<double>& velocities) {
    std::vector<double> energies;
    for (double v : velocities)
        energies.push_back(PelletEnergy(grams, v));
    return energies;
}

} // namespace ferolka

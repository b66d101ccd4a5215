#pragma once
// What a chronograph shows of a string of shots.

#include <vector>

namespace ferolka {

struct ChronographFigures {
    int Count = 0;
    double Mean = 0;
    double StandardDeviation = 0; // of the sample (n - 1); 0 for fewer than two shots
    double Lowest = 0;
    double Highest = 0;
    double ExtremeSpread() const { return Highest - Lowest; }
};

ChronographFigures Chronograph(const std::vector<double>& values);

} // namespace ferolka

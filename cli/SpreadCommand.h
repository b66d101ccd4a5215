#pragma once
// ferolka-cli spread FILE --shots N --sd NAME=PCT [--sd ...] [--seed S]

#include <cstdint>
#include <random>
#include <vector>

#include "cli/CliPresenter.h"
#include "cli/CommandLine.h"
#include "cli/ShotBatch.h"

namespace ferolka::cli {

// Standard normal numbers from a 64-bit Mersenne Twister by the Box-Muller transform, written out
// here so that one seed gives the same shot string with every standard library.
class NormalSource {
  public:
    explicit NormalSource(std::uint64_t seed) : engine_(seed) {}
    double Next();

  private:
    double Uniform(); // in [0, 1), 53 random bits
    std::mt19937_64 engine_;
    bool haveSpare_ = false;
    double spare_ = 0;
};

// The plan of a shot string: shot by shot, each scattered input drawn (in the order given) as
// value + value x PCT / 100 x a standard normal number.
BatchPlan SpreadPlan(const WeaponInputs& base, const std::vector<InputScatter>& scatter, int shots,
                     std::uint64_t seed);

// What a chronograph shows of a string, over the shots that reached the muzzle.
struct ChronographFigures {
    int Count = 0;
    double Mean = 0;
    double StandardDeviation = 0; // of the sample (n - 1); 0 for fewer than two shots
    double Lowest = 0;
    double Highest = 0;
    double ExtremeSpread() const { return Highest - Lowest; }
};
ChronographFigures Chronograph(const std::vector<double>& values);

// Prints the seed, the figures of muzzle velocity and energy, the share of shots over 16 J (those
// the energy limit stopped and those that left the muzzle above it) and how many shots ended
// with which message. Returns ExitFailure only when the gun cannot be loaded.
int ExecuteSpread(const CliOptions& options, CliPresenter& presenter);

} // namespace ferolka::cli

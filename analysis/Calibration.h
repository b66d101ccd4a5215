#pragma once
// Fitting the gun to chronograph strings: the values of one or two uncertain inputs (usually the
// barrel resistance) for which the model's muzzle velocity, shot with each string's pellet mass,
// comes closest to the string's measured mean velocity in the least-squares sense.

#include <optional>
#include <vector>

#include "analysis/BatchRunner.h"
#include "engine/ShotOutcome.h"
#include "engine/WeaponInputs.h"
#include "platform/StopToken.h"

namespace ferolka {

// What a chronograph string contributes to the fit.
struct MeasuredString {
    double PelletMassG = 0;
    double MeanVelocity = 0; // m/s
    double VariedValue = 0;  // a ladder's string: the varied input's value for its shot
};

struct CalibrationResult {
    enum class Outcome {
        Fitted,
        TooFewMasses,    // more inputs than strings of different shots (pellet mass, varied value)
        NoCompletedShot, // no value tried completed a shot of every string; Failure at the gun's own value
        Unreachable,     // string Worst's measured mean lies outside every velocity the model gave it
        Stopped,         // stop was requested before the fit was done
    } Result = Outcome::Fitted;
    std::vector<double> Values;    // Fitted: the inputs, in the order asked
    std::vector<double> Predicted; // Fitted: the model's muzzle velocity for each string, m/s
    ShotOutcome Failure;           // NoCompletedShot
    // Unreachable: the string, the velocities the model gave it, and per input the lowest and
    // highest value at which every string's shot completed.
    int Worst = 0;
    double LowestVelocity = 0, HighestVelocity = 0;
    std::vector<double> LowestValues, HighestValues;
};

// The fit of fields (one or two of 0..15, never PelletMassG) of gun to strings (at least one).
// No range is needed: the search starts from the gun's own values on a logarithmic grid (one
// input: three decades either way; two: a factor of 16 either way), moving the grid while the best
// point is on its edge; values whose shot ends otherwise than at the muzzle count as worse than
// any completed one. One input is then refined by golden section between the best grid point's
// neighbours, two by Nelder-Mead. Once stop is requested the fit starts no further shot and ends
// as Stopped. With varied (a field not among fields, never PelletMassG), each string's shot has
// that input at its VariedValue: a tuning ladder. progress hears of the shots of each pass of the
// grid, the bulk of the work (done of that pass's total); the refinement after it is not counted.
CalibrationResult FitToStrings(const WeaponInputs& gun, const std::vector<int>& fields,
                               const std::vector<MeasuredString>& strings, StopToken stop = {},
                               std::optional<int> varied = {}, const BatchProgress& progress = {});

} // namespace ferolka

#pragma once
// Many shots at once: the shots of a batch advance together step by step, each in a lane of the
// processor's vector units, so that while one shot's divisions and square roots wait for their
// operands the others' fill the units. Every shot gets the bits, the ending and the state the
// single-shot engine (IntegrateShot) gives it.

#include <cstddef>
#include <cstdint>

#include "engine/ModelParameters.h"
#include "engine/ShotHistory.h"
#include "engine/ShotOutcome.h"
#include "engine/ShotSummary.h"

namespace ferolka {

// The vector instruction sets the lanes are computed with, chosen at run time.
enum class LaneSet { Baseline, Avx2, Avx512 };

bool LaneSetSupported(LaneSet set);
// The widest set this processor has.
LaneSet BestLaneSet();

inline constexpr int MaxShotsInFlight = 32;
// The shots in flight that give this processor its best throughput.
int DefaultShotsInFlight();

// How a shot run in lanes ended.
struct LaneShotEnd {
    // With a history: IntegrateShot's ending. Without: the outcome CalculatePrepared gives
    // (IntegrateShot, the display units and the summary).
    ShotEnding Ending = ShotEnding::Completed;
    // Without a history, for a completed shot: what CalculatePrepared leaves in the history and
    // the summary.
    std::int32_t StepCount = 0;
    ShotSummary Summary;             // MPa, m/s, K, J
    double MuzzleVelocity = 0;       // PelletVelocity[StepCount], m/s
    double MuzzleTimeMs = 0;         // Time[StepCount], ms
    double MuzzlePistonVelocity = 0; // PistonVelocity[StepCount], m/s
};

// Where the shots come from and where their ends go. Called on the thread of IntegrateShots.
class ShotQueue {
  public:
    virtual ~ShotQueue() = default;
    // The next shot to start: its parameters, completed and validated as IntegrateShot requires;
    // the history it records into (SI units, as IntegrateShot records), or null for a summary
    // only; and a tag that names it in Ended. False when no shot is left.
    virtual bool Next(ModelParameters& parameters, ShotHistory*& history, std::size_t& tag) = 0;
    // The shot tagged tag ended. parameters: the shot's, and for a shot with a history the
    // working state and clock IntegrateShot leaves in them.
    virtual void Ended(std::size_t tag, const ModelParameters& parameters, const LaneShotEnd& end) = 0;
};

// Runs every shot of queue, shotsInFlight at once (clamped to 1..MaxShotsInFlight; 1 runs them
// one by one with IntegrateShot), with the kernels of set (which the processor must have). A
// shot's history, if it has one, ends as IntegrateShot leaves it. Leaves the floating-point
// flags clear. Allocates the lanes once, and a history for shots to be shot again alone
// (rare: see ShotLanes.cpp); nothing per shot.
void IntegrateShots(ShotQueue& queue, int shotsInFlight, LaneSet set = BestLaneSet());

} // namespace ferolka

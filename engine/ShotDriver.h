#pragma once
// The one step loop of a shot, with the shot's rules, for any stepper: from the cocked gun at
// rest until the pellet reaches the muzzle, recording one history entry per step.

#include <optional>

#include "engine/EquationsOfMotion.h"
#include "engine/ModelParameters.h"
#include "engine/ShotConstants.h"
#include "engine/ShotHistory.h"
#include "engine/ShotLimits.h"
#include "engine/ShotOutcome.h"
#include "engine/ShotRules.h"
#include "platform/FloatingPoint.h"

namespace ferolka {

[[gnu::always_inline]] inline void Record(ShotHistory& h, int i, const HistoryEntry& e) {
    h.Time[i] = e.Time;
    h.PistonTravel[i] = e.PistonTravel;
    h.PistonVelocity[i] = e.PistonVelocity;
    h.PelletTravel[i] = e.PelletTravel;
    h.PelletVelocity[i] = e.PelletVelocity;
    h.Pressure[i] = e.Pressure;
    h.Temperature[i] = e.Temperature;
}

// Drives step from the cocked gun at rest and applies the shot's own rules after each step: the
// record, the piston's stop at the end of its stroke, the step limit, the pellet's hold in its
// seat, the muzzle and the energy limit, in that order.
//
// Stepper: callable as bool step(const ShotEquations&, ShotState& y, ShotState& working,
// double& time, double dt), advancing y by dt from time (set to i dt before step i); false when
// the equations have no value at a stage (the invalid operation).
//
// Requires parameters completed and validated. Writes the histories (SI units) entry by entry;
// on reaching the muzzle sets StepCount and returns Completed. Any other ending leaves StepCount
// as it was and the entries recorded so far. The stages' state and the clock live in registers;
// the working state and CurrentTime in parameters receive them however the run ends. Each entry
// is written once, with the rules applied that a run leaving at that point would have applied.
// Allocates nothing.
template <class Stepper> ShotEnding DriveShot(ModelParameters& p, ShotHistory& h, const Stepper& step) {
    using Ending = std::optional<ShotEnding>; // nullopt: the shot goes on
    ClearFloatingPointFaults();
    // Formed after the flags are cleared: a fault in them ends the first step, as it would
    // when every evaluation formed them. A local copy: the history's stores could otherwise
    // alias the parameters.
    const ShotConstants<double> k = FormShotConstants(p);
    const ShotEquations equations(k);
    const double dt = k.TimeStep;
    ShotState y = CockedState(k);
    ShotState working = p.Working;
    double time = p.CurrentTime;

    // Step i up to the hold: the integration, the entry, the fault test, the piston's stop and
    // the step limit.
    const auto advance = [&](int i, HistoryEntry& e) __attribute__((always_inline))->Ending {
        time = static_cast<double>(i) * dt;
        if (!step(equations, y, working, time, dt)) return ShotEnding::InvalidOperation;
        e = EntryAfterStep(equations, y, time);
        ComputedBeforeHere(e);
        if (const FloatingPointFault fault = RaisedFloatingPointFault(); fault != FloatingPointFault::None) {
            Record(h, i, e);
            return EndingOf(fault);
        }
        StopPistonAtStroke(k, y, e);
        if (AtStepLimit(i)) {
            Record(h, i, e);
            return ShotEnding::StepLimit;
        }
        return std::nullopt;
    };
    // The end of step i after the hold: the record, the muzzle and the energy limit.
    const auto finish = [&](int i, const HistoryEntry& e) __attribute__((always_inline))->Ending {
        Record(h, i, e);
        if (AtMuzzle(k, y)) {
            // With no step inside the barrel there is no shot to show.
            if (i == 0) return ShotEnding::MuzzleInFirstStep;
            h.StepCount = i - 1;
            return ShotEnding::Completed;
        }
        const double energy = PelletEnergy(k.PelletMass, e.PelletVelocity);
        ComputedBeforeHere(energy);
        if (BeyondEnergyLimit(energy)) {
            // An energy that overflowed is a fault, not a limit.
            const ShotEnding fault = EndingOf(RaisedFloatingPointFault());
            return fault != ShotEnding::Completed ? fault : ShotEnding::EnergyLimit;
        }
        return std::nullopt;
    };
    // The pellet's hold (PelletHeld) runs as two loops, seated and released, so that the seated
    // pellet's zeros are constants to the next step, not a choice that waits for this step's
    // pressure.
    const auto run = [&]() __attribute__((always_inline))->ShotEnding {
        int i = 0;
        bool pelletReleased = false;
        HistoryEntry e{};
        for (;; ++i) { // the pellet in its seat
            if (const Ending end = advance(i, e)) return *end;
            if (!PelletHeld(false, k, e)) {
                pelletReleased = PelletReleased(false, k, e);
                if (const Ending end = finish(i, e)) return *end;
                ++i;
                break;
            }
            HoldPellet(true, y, e);
            if (const Ending end = finish(i, e)) return *end;
        }
        for (;; ++i) { // released (or, with a pressure that is not a number, neither held nor released)
            if (const Ending end = advance(i, e)) return *end;
            HoldPellet(PelletHeld(pelletReleased, k, e), y, e);
            pelletReleased = PelletReleased(pelletReleased, k, e);
            if (const Ending end = finish(i, e)) return *end;
        }
    };

    const ShotEnding ending = run();
    p.Working = working;
    p.CurrentTime = time;
    return ending;
}

} // namespace ferolka

#pragma once
// The one step loop of a shot, with the shot's rules, for any stepper: from the cocked gun at
// rest until the pellet reaches the muzzle, recording one history entry per step.

#include <optional>

#include "engine/EquationsOfMotion.h"
#include "engine/ModelParameters.h"
#include "engine/ShotHistory.h"
#include "engine/ShotLimits.h"
#include "engine/ShotOutcome.h"
#include "platform/FloatingPoint.h"

namespace ferolka {

inline constexpr double GasConstantOfAir = 287; // J/(kg K)

// One entry of the histories, formed in full before it is written.
struct HistoryEntry {
    double Time;
    double PistonTravel;
    double PistonVelocity;
    double PelletTravel;
    double PelletVelocity;
    double Pressure;
    double Temperature;
};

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
    // when every evaluation formed them.
    const ShotEquations equations(p);

    // The parameters are read into locals once: the history's stores could otherwise alias them.
    const double dt = p.TimeStep;
    const double stroke = p.Stroke;
    const double barrelLength = p.BarrelLength;
    const double pelletMass = p.PelletMass;
    const double airMass = p.AirMass;
    const double releasePressure = p.AtmosphericPressure + p.StartPressure;
    ShotState y = {0, 0, 0, 0, p.AtmosphericPressure * p.InitialVolume};
    ShotState working = p.Working;
    double time = p.CurrentTime;

    // Step i up to the hold: the integration, the entry, the fault test, the piston's stop and
    // the step limit.
    const auto advance = [&](int i, HistoryEntry& e) __attribute__((always_inline))->Ending {
        time = static_cast<double>(i) * dt;
        if (!step(equations, y, working, time, dt)) return ShotEnding::InvalidOperation;
        e = {.Time = time,
             .PistonTravel = y[0],
             .PistonVelocity = y[1],
             .PelletTravel = y[2],
             .PelletVelocity = y[3],
             .Pressure = y[4] / equations.GasVolume(y[0], y[2]),
             .Temperature = y[4] / airMass * (1.0 / GasConstantOfAir)};
        ComputedBeforeHere(e.PistonTravel, e.PistonVelocity, e.PelletTravel, e.PelletVelocity, e.Pressure,
                           e.Temperature);
        if (const FloatingPointFault fault = RaisedFloatingPointFault(); fault != FloatingPointFault::None) {
            Record(h, i, e);
            return EndingOf(fault);
        }
        // The piston stops dead at the end of the cylinder and restarts from there; the pressure
        // keeps the value reached before the stop.
        if (e.PistonTravel > stroke) {
            y[0] = stroke;
            y[1] = 0;
            e.PistonTravel = stroke;
            e.PistonVelocity = 0;
        }
        if (i >= MaxStepIndex) {
            Record(h, i, e);
            return ShotEnding::StepLimit;
        }
        return std::nullopt;
    };
    // The end of step i after the hold: the record, the muzzle and the energy limit.
    const auto finish = [&](int i, const HistoryEntry& e) __attribute__((always_inline))->Ending {
        Record(h, i, e);
        if (y[2] >= barrelLength) {
            // With no step inside the barrel there is no shot to show.
            if (i == 0) return ShotEnding::MuzzleInFirstStep;
            h.StepCount = i - 1;
            return ShotEnding::Completed;
        }
        const double energy = 0.5 * pelletMass * e.PelletVelocity * e.PelletVelocity;
        ComputedBeforeHere(energy);
        if (energy > MaxPelletEnergy) {
            // An energy that overflowed is a fault, not a limit.
            const ShotEnding fault = EndingOf(RaisedFloatingPointFault());
            return fault != ShotEnding::Completed ? fault : ShotEnding::EnergyLimit;
        }
        return std::nullopt;
    };
    // The pellet sits in its seat until the pressure first reaches the start pressure; once
    // released it moves freely even if the pressure falls again. The two phases run as two
    // loops so that the seated pellet's zeros are constants to the next step, not a choice
    // that waits for this step's pressure.
    const auto run = [&]() __attribute__((always_inline))->ShotEnding {
        int i = 0;
        bool pelletReleased = false;
        HistoryEntry e{};
        for (;; ++i) { // the pellet in its seat
            if (const Ending end = advance(i, e)) return *end;
            if (!(releasePressure > e.Pressure)) {
                pelletReleased = e.Pressure >= releasePressure;
                if (const Ending end = finish(i, e)) return *end;
                ++i;
                break;
            }
            y[2] = 0;
            y[3] = 0;
            e.PelletTravel = 0;
            e.PelletVelocity = 0;
            if (const Ending end = finish(i, e)) return *end;
        }
        for (;; ++i) { // released (or, with a pressure that is not a number, neither held nor released)
            if (const Ending end = advance(i, e)) return *end;
            if (!pelletReleased && releasePressure > e.Pressure) {
                y[2] = 0;
                y[3] = 0;
                e.PelletTravel = 0;
                e.PelletVelocity = 0;
            }
            if (e.Pressure >= releasePressure) pelletReleased = true;
            if (const Ending end = finish(i, e)) return *end;
        }
    };

    const ShotEnding ending = run();
    p.Working = working;
    p.CurrentTime = time;
    return ending;
}

} // namespace ferolka

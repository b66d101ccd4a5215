#include "engine/ShotIntegrator.h"

#include <string>

#include "engine/EquationsOfMotion.h"
#include "engine/RungeKutta4.h"
#include "platform/Errors.h"
#include "platform/FloatingPoint.h"

namespace ferolka {

namespace {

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

enum class Evaluation { OnePass, Literal };

// Drives the stepper from the cocked gun at rest and applies the shot's own rules after each
// step: the record, the piston's stop at the end of its stroke, the step limit, the pellet's
// hold in its seat, the muzzle and the energy limit, in that order. The stages' state and the
// clock live in registers; the working state and CurrentTime in parameters receive them
// whenever the run ends, however it ends. Each entry is written once, with the rules applied
// that a run leaving at that point would have applied.
template <Evaluation evaluation> void RunShot(ModelParameters& p, ShotHistory& h) {
    ClearFloatingPointFaults();
    // Formed after the flags are cleared: a fault in them ends the first step, as it would
    // when every evaluation formed them.
    const ShotEquations equations(p);
    const auto system = [&](const ShotState& x, ShotState& dxdt) __attribute__((always_inline)) {
        if constexpr (evaluation == Evaluation::OnePass) {
            if (!equations.Evaluate(x, dxdt)) RaiseFloatingPointFault(InvalidOperationText);
        } else {
            for (unsigned j = 0; j < ShotStateSize; ++j)
                dxdt[j] = StateDerivative(j, x, p);
        }
    };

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
    const auto advance = [&](int i) __attribute__((always_inline)) {
        time = static_cast<double>(i) * dt;
        RungeKutta4Step(system, y, working, time, dt);
        HistoryEntry e = {.Time = time,
                          .PistonTravel = y[0],
                          .PistonVelocity = y[1],
                          .PelletTravel = y[2],
                          .PelletVelocity = y[3],
                          .Pressure = y[4] / equations.GasVolume(y[0], y[2]),
                          .Temperature = y[4] / airMass * (1.0 / GasConstantOfAir)};
        try {
            CheckFloatingPointFaults();
        } catch (...) {
            Record(h, i, e);
            throw;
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
            ShowErrorAndAbort(std::string(StepLimitText));
        }
        return e;
    };
    // The end of step i after the hold: the record, the muzzle (true when reached) and the
    // energy limit.
    const auto finish = [&](int i, const HistoryEntry& e) __attribute__((always_inline)) {
        Record(h, i, e);
        if (y[2] >= barrelLength) {
            // With no step inside the barrel there is no shot to show.
            if (i == 0) ShowErrorAndAbort(std::string(MuzzleInFirstStepText));
            h.StepCount = i - 1;
            return true;
        }
        if (0.5 * pelletMass * e.PelletVelocity * e.PelletVelocity > MaxPelletEnergy) {
            CheckFloatingPointFaults(); // an energy that overflowed is a fault, not a limit
            ShowErrorAndAbort(std::string(EnergyLimitText));
        }
        return false;
    };
    // The pellet sits in its seat until the pressure first reaches the start pressure; once
    // released it moves freely even if the pressure falls again. The two phases run as two
    // loops so that the seated pellet's zeros are constants to the next step, not a choice
    // that waits for this step's pressure.
    const auto run = [&]() __attribute__((always_inline)) {
        int i = 0;
        bool pelletReleased = false;
        for (;; ++i) { // the pellet in its seat
            HistoryEntry e = advance(i);
            if (!(releasePressure > e.Pressure)) {
                pelletReleased = e.Pressure >= releasePressure;
                if (finish(i, e)) return;
                ++i;
                break;
            }
            y[2] = 0;
            y[3] = 0;
            e.PelletTravel = 0;
            e.PelletVelocity = 0;
            if (finish(i, e)) return;
        }
        for (;; ++i) { // released (or, with a pressure that is not a number, neither held nor released)
            HistoryEntry e = advance(i);
            if (!pelletReleased && releasePressure > e.Pressure) {
                y[2] = 0;
                y[3] = 0;
                e.PelletTravel = 0;
                e.PelletVelocity = 0;
            }
            if (e.Pressure >= releasePressure) pelletReleased = true;
            if (finish(i, e)) return;
        }
    };

    try {
        run();
    } catch (...) {
        p.Working = working;
        p.CurrentTime = time;
        throw;
    }
    p.Working = working;
    p.CurrentTime = time;
}

} // namespace

void IntegrateShot(ModelParameters& parameters, ShotHistory& history) {
    RunShot<Evaluation::OnePass>(parameters, history);
}

void IntegrateShotLiteral(ModelParameters& parameters, ShotHistory& history) {
    RunShot<Evaluation::Literal>(parameters, history);
}

} // namespace ferolka

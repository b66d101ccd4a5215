#pragma once
// The shot's rules between steps, written once for any value type (ModelValue.h): the entry a
// step records, the piston's stop at the end of its stroke, the pellet's hold in its seat, the
// muzzle and the limits. The single-shot driver (ShotDriver.h) applies them to a double and
// branches on them; the batched engine (LaneKernel.h) applies them to a group of lanes and
// selects with them.

#include "engine/EquationsOfMotion.h"
#include "engine/ModelValue.h"
#include "engine/ShotConstants.h"
#include "engine/ShotLimits.h"
#include "platform/FloatingPoint.h"

namespace ferolka {

inline constexpr double GasConstantOfAir = 287; // J/(kg K)

// One entry of the histories, formed in full before it is written.
template <class T> struct EntryOf {
    T Time;
    T PistonTravel;
    T PistonVelocity;
    T PelletTravel;
    T PelletVelocity;
    T Pressure;
    T Temperature;
};

using HistoryEntry = EntryOf<double>;

// Calls f with the same value of every one of entries, value by value.
template <class F, class... Entries>
[[gnu::always_inline]] inline void ForEachEntryValue(const F& f, Entries&... entries) {
    f(entries.Time...);
    f(entries.PistonTravel...);
    f(entries.PistonVelocity...);
    f(entries.PelletTravel...);
    f(entries.PelletVelocity...);
    f(entries.Pressure...);
    f(entries.Temperature...);
}

// The cocked gun at rest: the air at atmospheric pressure in the initial volume.
template <class T> [[gnu::always_inline]] inline StateOf<T> CockedState(const ShotConstants<T>& k) {
    return {T(0), T(0), T(0), T(0), k.AtmosphericPressure * k.InitialVolume};
}

// The entry of a step that ended in y at time, before the rules.
template <class T>
[[gnu::always_inline]] inline EntryOf<T> EntryAfterStep(const ShotEquationsOf<T>& equations,
                                                        const StateOf<T>& y, const T& time) {
    return {.Time = time,
            .PistonTravel = y[StateComponent::PistonTravel],
            .PistonVelocity = y[StateComponent::PistonVelocity],
            .PelletTravel = y[StateComponent::PelletTravel],
            .PelletVelocity = y[StateComponent::PelletVelocity],
            .Pressure = y[StateComponent::PressureVolume] /
                        equations.GasVolume(y[StateComponent::PistonTravel], y[StateComponent::PelletTravel]),
            .Temperature =
                y[StateComponent::PressureVolume] / equations.Constants().AirMass * (1.0 / GasConstantOfAir)};
}

// Every value of the entry computed before a test of the flags (platform/FloatingPoint.h).
template <class T> [[gnu::always_inline]] inline void ComputedBeforeHere(const EntryOf<T>& e) {
    ForEachEntryValue(
        [](const T& value) __attribute__((always_inline)) { ComputedBeforeHere(value); }, e);
}

// The piston stops dead at the end of the cylinder and restarts from there; the pressure keeps
// the value reached before the stop. Returns where it stopped.
template <class T>
[[gnu::always_inline]] inline MaskOf<T> StopPistonAtStroke(const ShotConstants<T>& k, StateOf<T>& y,
                                                           EntryOf<T>& e) {
    const MaskOf<T> stopped = e.PistonTravel > k.Stroke;
    y[StateComponent::PistonTravel] = Select(stopped, k.Stroke, y[StateComponent::PistonTravel]);
    y[StateComponent::PistonVelocity] = Select(stopped, T(0), y[StateComponent::PistonVelocity]);
    e.PistonTravel = y[StateComponent::PistonTravel];
    e.PistonVelocity = y[StateComponent::PistonVelocity];
    return stopped;
}

// The step index at which a shot that has not reached the muzzle ends.
template <class Index> [[gnu::always_inline]] inline auto AtStepLimit(const Index& i) {
    return i >= Index(MaxStepIndex);
}

// The pellet sits in its seat until the pressure first reaches the start pressure; once released
// it moves freely even if the pressure falls again. Whether it is held after the step of e, given
// whether it was released before.
template <class T, class Mask>
[[gnu::always_inline]] inline Mask PelletHeld(const Mask& released, const ShotConstants<T>& k,
                                              const EntryOf<T>& e) {
    return (!released) & (k.ReleasePressure > e.Pressure);
}

// Whether the pellet is released after the step of e (with a pressure that is not a number,
// neither held nor released).
template <class T, class Mask>
[[gnu::always_inline]] inline Mask PelletReleased(const Mask& released, const ShotConstants<T>& k,
                                                  const EntryOf<T>& e) {
    return released | (e.Pressure >= k.ReleasePressure);
}

// A held pellet stays in its seat at rest.
template <class T, class Mask>
[[gnu::always_inline]] inline void HoldPellet(const Mask& held, StateOf<T>& y, EntryOf<T>& e) {
    y[StateComponent::PelletTravel] = Select(held, T(0), y[StateComponent::PelletTravel]);
    y[StateComponent::PelletVelocity] = Select(held, T(0), y[StateComponent::PelletVelocity]);
    e.PelletTravel = y[StateComponent::PelletTravel];
    e.PelletVelocity = y[StateComponent::PelletVelocity];
}

template <class T>
[[gnu::always_inline]] inline MaskOf<T> AtMuzzle(const ShotConstants<T>& k, const StateOf<T>& y) {
    return y[StateComponent::PelletTravel] >= k.BarrelLength;
}

// J, of a pellet of mass kg at velocity m/s.
template <class T> [[gnu::always_inline]] inline T PelletEnergy(const T& mass, const T& velocity) {
    return T(0.5) * mass * velocity * velocity;
}

template <class T> [[gnu::always_inline]] inline MaskOf<T> BeyondEnergyLimit(const T& energy) {
    return energy > T(MaxPelletEnergy);
}

} // namespace ferolka

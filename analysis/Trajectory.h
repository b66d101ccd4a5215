#pragma once
// The pellet's flight after the muzzle: a point mass under gravity and drag in the vertical plane
// of a line of sight inclined by InclineRad, plus the sideways axis. The bore starts SightHeightM
// below the line of sight, tilted up by the smallest angle that brings the pellet back onto the
// line of sight at the zero range on level ground in still air. Drag acts against the velocity
// relative to the air; the wind blows horizontally, the same at every height.
//
// The motion is integrated along the line of sight (the range x is the independent variable) with
// the classical Runge-Kutta method, so every asked range is the end of a step, not a point
// between steps: the steps up to each range point are equal and at most StepM long.
// docs/trajectory.md derives the equations.

#include <vector>

#include "analysis/Atmosphere.h"
#include "analysis/DragLaw.h"

namespace ferolka {

inline constexpr double StandardGravity = 9.80665; // m/s²
// A flight longer than this is a pellet that has stalled, not one that reaches its range.
inline constexpr double LongestFlightS = 60;
// The farthest range a flight is asked for, a zero or a measured velocity may lie at: far beyond
// any air gun's reach, and near enough that a flight's steps stay few.
inline constexpr double FarthestRangeM = 10000;
// The finest integration step (TrajectoryInputs::StepM): with FarthestRangeM, at most 10^7 steps
// a flight.
inline constexpr double FinestStepM = 0.001;
// The line of sight lies at most this far above or below the bore at the muzzle.
inline constexpr double HighestSightM = 1;
// The steepest line of sight a flight is asked along: 60°, up or down, beyond any hunting shot.
inline constexpr double MostInclineRad = 1.0471975511965976;
// A flight's zero and sight unless asked otherwise.
inline constexpr double DefaultZeroRangeM = 20;
inline constexpr double DefaultSightHeightMm = 40;

struct TrajectoryInputs {
    double MuzzleVelocity = 0;       // m/s, along the bore
    double PelletMassG = 0;          // for the energy only
    double BallisticCoefficient = 0; // lb/in²
    DragLaw Law = DragLaw::G1();
    double ZeroRangeM = DefaultZeroRangeM;
    double SightHeightM = DefaultSightHeightMm / 1000; // the line of sight above the bore at the muzzle
    double CrosswindMS = 0;   // across the line of fire, positive blowing from left to right
    double TailwindMS = 0;    // along the level line of fire, positive blowing downrange
    double InclineRad = 0;    // the line of sight above the horizontal (negative downhill)
    AirConditions Conditions; // the standard atmosphere unless set
    double StepM = 0.25;      // the longest integration step along the line of sight
    double GravityMS2 = StandardGravity;
};

struct TrajectoryPoint {
    double RangeM = 0;     // along the line of sight
    double HeightM = 0;    // above the line of sight, square to it (negative below it)
    double VelocityMS = 0; // speed over the ground
    double EnergyJ = 0;
    double TimeS = 0;
    double DriftM = 0; // sideways, positive to the right
};

enum class TrajectoryOutcome {
    Computed,
    BadBallisticCoefficient, // zero, negative or not a finite number
    BadVelocity,             // the muzzle velocity is zero, negative or not finite
    VelocityBeyondLaw,       // the muzzle velocity through the air is faster than the drag table reaches
    BadMass,                 // the pellet mass is not above zero and at most MostPelletMassG
    BadAir,                  // the temperature, pressure or humidity describe no air
    BadWind,                 // the wind (or the gravity) is not finite
    BadIncline,              // the incline is not within MostInclineRad, up or down
    NoRangePoints,           // no range to compute (empty, negative, not finite or not increasing)
    TooManyRanges,           // more than LongestRangeTable ranges
    RangeTooFar,             // a range beyond FarthestRangeM (TrajectoryResult::RefusedM)
    BadZeroRange,            // the zero range is not positive, the sight height not finite, or the
                             // step not from FinestStepM to FarthestRangeM
    SightTooHigh,            // the sight height is beyond HighestSightM, up or down
    ZeroRangeTooFar,         // the zero range is beyond FarthestRangeM
    NoZeroSolution,          // no flat bore angle puts the pellet on the line of sight at the zero range
    RangeNotReached,         // the pellet stalls or leaves the drag law's reach before the last range
};

struct TrajectoryResult {
    TrajectoryOutcome Outcome = TrajectoryOutcome::Computed;
    double BoreAngle = 0;                // rad above the line of sight
    std::vector<TrajectoryPoint> Points; // Computed: one per range asked, in order
    double ReachedM = 0;                 // RangeNotReached: the range the pellet got to
    double RefusedM = 0;                 // RangeTooFar: the first range beyond FarthestRangeM
    bool Ok() const { return Outcome == TrajectoryOutcome::Computed; }
};

// Ranges FromM, FromM + StepM, ... up to ToM (included when it is a whole number of steps
// away, within a rounding error).
struct RangeSteps {
    double FromM = 0;
    double ToM = 50;
    double StepM = 5;
    bool operator==(const RangeSteps&) const = default;
};
inline constexpr int LongestRangeTable = 100000;
enum class RangeStepsOutcome {
    Fine,
    NoPoint,       // not 0 <= FromM <= ToM and StepM > 0, or not all finite
    TooFar,        // FromM, ToM or StepM beyond FarthestRangeM
    TooManyPoints, // more than LongestRangeTable points
};
RangeStepsOutcome CheckRangeSteps(const RangeSteps& steps);
// The ranges, empty unless CheckRangeSteps finds them Fine.
std::vector<double> RangePoints(const RangeSteps& steps);

// The trajectory zeroed at inputs.ZeroRangeM, at ranges (increasing, from 0 up): the zero is
// found with the incline and the wind at 0, in the same air, and kept for the flight.
TrajectoryResult ComputeTrajectory(const TrajectoryInputs& inputs, const std::vector<double>& ranges);

// The flight a chart draws: the table's ranges (from range.FromM to table's last point) in 200
// equal steps, so that the curves are smooth whatever the table's step; the table's own points
// when they are a single range or the finer flight is not computed.
std::vector<TrajectoryPoint> ChartPoints(const TrajectoryInputs& inputs, const RangeSteps& range,
                                         const TrajectoryResult& table);

// The same flight with the bore tilted by boreAngle (rad) instead of zeroed; ZeroRangeM unused.
TrajectoryResult FlyAtAngle(const TrajectoryInputs& inputs, double boreAngle,
                            const std::vector<double>& ranges);

// The angle up from the line of sight that brings the point of impact at point back onto it:
// -atan(HeightM / RangeM), 0 at the muzzle; in milliradians and in minutes of angle.
double HoldoverMil(const TrajectoryPoint& point);
double HoldoverMoa(const TrajectoryPoint& point);

} // namespace ferolka

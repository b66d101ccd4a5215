#include "analysis/Trajectory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "analysis/Statistics.h"
#include "engine/RungeKutta4.h"

namespace ferolka {

namespace {

// The state along the line of sight x: time, height above the line of sight, drift, and the
// velocity's three components (along the line of sight, up, to the right).
enum Slot : std::size_t { Time, Height, Drift, Vx, Vy, Vz };
using State = std::array<double, 6>;

// A horizontal wind and gravity in the frame of a line of sight inclined by incline: the level
// line of fire is (cos a, -sin a, 0) there and the vertical (sin a, cos a, 0).
struct InclinedFrame {
    double WindX, WindY, WindZ; // the air's velocity
    double GravityX, GravityY;  // gravity's pull along and across the line of sight (both downward)
};

InclinedFrame FrameOf(const TrajectoryInputs& inputs) {
    const double sine = std::sin(inputs.InclineRad), cosine = std::cos(inputs.InclineRad);
    return {inputs.TailwindMS * cosine, -inputs.TailwindMS * sine, inputs.CrosswindMS,
            inputs.GravityMS2 * sine, inputs.GravityMS2 * cosine};
}

// The equations of motion with the range as the independent variable: d/dx = (1 / vx) d/dt.
// The deceleration is k(|u|) |u| u for the velocity u relative to the air, which moves with the
// wind; gravity pulls -g sin a along the line of sight and -g cos a across it.
struct FlightEquations {
    const Drag& drag;
    InclinedFrame frame;

    bool operator()(const State& s, State& rate) const {
        const double vx = s[Vx], vy = s[Vy], vz = s[Vz];
        const double ux = vx - frame.WindX, uy = vy - frame.WindY, uz = vz - frame.WindZ;
        const double speed = std::sqrt(ux * ux + uy * uy + uz * uz);
        if (!(vx > 0) || !(speed <= drag.HighestSpeed()) || !(s[Time] <= LongestFlightS)) return false;
        const double resistance = drag.Factor(speed) * speed; // k |u|, 1/s
        const double perMetre = 1 / vx;
        rate[Time] = perMetre;        // dt/dx = 1 / vx
        rate[Height] = vy * perMetre; // dy/dx = vy / vx
        rate[Drift] = vz * perMetre;  // dz/dx = vz / vx
        // ux / vx is exactly 1 in still air, which keeps the level flight's figures to the bit.
        rate[Vx] = -resistance * (ux / vx) - frame.GravityX * perMetre; // (-k |u| ux - g sin a) / vx
        rate[Vy] = (-resistance * uy - frame.GravityY) * perMetre;      // (-k |u| uy - g cos a) / vx
        rate[Vz] = -resistance * uz * perMetre;                         // -k |u| uz / vx
        return true;
    }
};

bool IsPositive(double value) {
    return std::isfinite(value) && value > 0;
}

// A step the flights can take: fine enough to be accurate is the caller's choice, coarse
// enough that a flight to FarthestRangeM stays countable is the bound.
bool StepFits(double stepM) {
    return stepM >= FinestStepM && stepM <= FarthestRangeM;
}

bool SightTooHigh(double sightM) {
    return !(std::abs(sightM) <= HighestSightM);
}

// What is wrong with the inputs a flight needs, before any step; refusedM: a range too far.
TrajectoryOutcome Check(const TrajectoryInputs& inputs, const std::vector<double>& ranges, double& refusedM) {
    if (!IsPositive(inputs.BallisticCoefficient)) return TrajectoryOutcome::BadBallisticCoefficient;
    if (!IsPositive(inputs.MuzzleVelocity)) return TrajectoryOutcome::BadVelocity;
    if (!IsPositive(inputs.PelletMassG) || inputs.PelletMassG > MostPelletMassG)
        return TrajectoryOutcome::BadMass;
    if (!IsPlausible(inputs.Conditions)) return TrajectoryOutcome::BadAir;
    if (!std::isfinite(inputs.CrosswindMS) || !std::isfinite(inputs.TailwindMS) ||
        !std::isfinite(inputs.GravityMS2))
        return TrajectoryOutcome::BadWind;
    if (!(std::abs(inputs.InclineRad) <= MostInclineRad)) return TrajectoryOutcome::BadIncline;
    const Drag drag(inputs.Law, inputs.BallisticCoefficient, AirOf(inputs.Conditions));
    if (!(std::hypot(inputs.MuzzleVelocity - inputs.TailwindMS, inputs.CrosswindMS) <= drag.HighestSpeed()))
        return TrajectoryOutcome::VelocityBeyondLaw;
    if (ranges.empty()) return TrajectoryOutcome::NoRangePoints;
    double previous = 0;
    for (double range : ranges) {
        if (!std::isfinite(range) || range < previous) return TrajectoryOutcome::NoRangePoints;
        previous = range;
    }
    if (ranges.size() > LongestRangeTable) return TrajectoryOutcome::TooManyRanges;
    if (ranges.back() > FarthestRangeM) {
        refusedM = *std::find_if(ranges.begin(), ranges.end(), [](double r) { return r > FarthestRangeM; });
        return TrajectoryOutcome::RangeTooFar;
    }
    return TrajectoryOutcome::Computed;
}

TrajectoryPoint PointOf(const State& s, double range, double massKg) {
    const double velocity = std::sqrt(s[Vx] * s[Vx] + s[Vy] * s[Vy] + s[Vz] * s[Vz]);
    return {range, s[Height], velocity, 0.5 * massKg * velocity * velocity, s[Time], s[Drift]};
}

// Flies from the muzzle through the ranges (checked), the bore tilted by angle; calls visit(point)
// at each. Returns Computed or RangeNotReached with reached set.
template <class Visit>
TrajectoryOutcome Fly(const TrajectoryInputs& inputs, double angle, const std::vector<double>& ranges,
                      double& reached, const Visit& visit) {
    const Drag drag(inputs.Law, inputs.BallisticCoefficient, AirOf(inputs.Conditions));
    const FlightEquations equations{drag, FrameOf(inputs)};
    const double massKg = inputs.PelletMassG / 1000;
    State s{0,
            -inputs.SightHeightM,
            0,
            inputs.MuzzleVelocity * std::cos(angle),
            inputs.MuzzleVelocity * std::sin(angle),
            0};
    State working;
    double x = 0;
    reached = 0;
    for (double range : ranges) {
        // Equal steps of at most StepM from x to this range, the last one ending on it exactly;
        // the checked range and step make them at most FarthestRangeM / FinestStepM.
        const double span = range - x;
        const auto count = static_cast<long long>(std::ceil(span / inputs.StepM * (1 - 1e-12)));
        if (count > 0) {
            const double step = span / static_cast<double>(count);
            for (long long i = 1; i <= count; ++i) {
                double position = x + static_cast<double>(i - 1) * step;
                if (!RungeKutta4Step<6>(equations, s, working, position, step))
                    return TrajectoryOutcome::RangeNotReached;
                reached = i == count ? range : x + static_cast<double>(i) * step;
            }
        }
        x = range;
        visit(PointOf(s, range, massKg));
    }
    return TrajectoryOutcome::Computed;
}

// The pellet's height above the line of sight at the range x with the bore at angle; false when
// it does not get there.
bool HeightAt(const TrajectoryInputs& inputs, double angle, double x, double& height) {
    double reached = 0;
    return Fly(inputs, angle, {x}, reached, [&](const TrajectoryPoint& p) { height = p.HeightM; }) ==
           TrajectoryOutcome::Computed;
}

// The smallest bore angle that puts the pellet on the line of sight at the zero range. Gravity
// bends every path below its chord (y'' = -g / vx² along the line of sight), so the straight line
// through the zero point is too low; the angle is raised in half degrees until the pellet passes
// above (never beyond 45°, where only lobs remain), then the crossing is closed in on by the
// Illinois form of false position. The flight is level and in still air here, whatever the shot.
bool ZeroAngle(const TrajectoryInputs& shot, double& angle) {
    TrajectoryInputs inputs = shot;
    inputs.InclineRad = inputs.CrosswindMS = inputs.TailwindMS = 0;
    const double zero = inputs.ZeroRangeM;
    double low = std::atan2(inputs.SightHeightM, zero), lowHeight = 0;
    if (!HeightAt(inputs, low, zero, lowHeight)) return false;
    if (lowHeight == 0) {
        angle = low;
        return true;
    }
    const double increment = std::numbers::pi / 360;
    double high = low, highHeight = lowHeight;
    while (highHeight < 0) { // at most 135 half degrees from -90° up to 45°
        low = high;
        lowHeight = highHeight;
        high = low + increment;
        if (high > std::numbers::pi / 4 || !HeightAt(inputs, high, zero, highHeight)) return false;
    }
    int lastMoved = 0;
    for (int i = 0; i < 200 && high - low > 1e-15; ++i) {
        const double next = (low * highHeight - high * lowHeight) / (highHeight - lowHeight);
        double height = 0;
        if (!(next > low && next < high) || !HeightAt(inputs, next, zero, height)) break;
        if (std::abs(height) <= 1e-12) { // a picometre: far below any step's error
            angle = next;
            return true;
        }
        if (height < 0) {
            low = next;
            lowHeight = height;
            if (lastMoved < 0) highHeight /= 2;
            lastMoved = -1;
        } else {
            high = next;
            highHeight = height;
            if (lastMoved > 0) lowHeight *= 0.5;
            lastMoved = 1;
        }
    }
    angle = -lowHeight < highHeight ? low : high;
    return true;
}

} // namespace

RangeStepsOutcome CheckRangeSteps(const RangeSteps& steps) {
    if (!std::isfinite(steps.FromM) || !std::isfinite(steps.ToM) || !IsPositive(steps.StepM) ||
        steps.FromM < 0 || steps.ToM < steps.FromM)
        return RangeStepsOutcome::NoPoint;
    if (steps.ToM > FarthestRangeM || steps.StepM > FarthestRangeM) return RangeStepsOutcome::TooFar;
    // A step far below a metre makes the quotient infinite, which is too many as well.
    if (!((steps.ToM - steps.FromM) / steps.StepM + 1e-9 < LongestRangeTable))
        return RangeStepsOutcome::TooManyPoints;
    return RangeStepsOutcome::Fine;
}

std::vector<double> RangePoints(const RangeSteps& steps) {
    std::vector<double> points;
    if (CheckRangeSteps(steps) != RangeStepsOutcome::Fine) return points;
    const int last = static_cast<int>(std::floor((steps.ToM - steps.FromM) / steps.StepM + 1e-9));
    for (int i = 0; i <= last; ++i)
        points.push_back(steps.FromM + i * steps.StepM);
    return points;
}

TrajectoryResult FlyAtAngle(const TrajectoryInputs& inputs, double boreAngle,
                            const std::vector<double>& ranges) {
    TrajectoryResult result;
    result.Outcome = Check(inputs, ranges, result.RefusedM);
    if (!StepFits(inputs.StepM) || !std::isfinite(inputs.SightHeightM) || !std::isfinite(boreAngle))
        result.Outcome = TrajectoryOutcome::BadZeroRange;
    else if (result.Ok() && SightTooHigh(inputs.SightHeightM))
        result.Outcome = TrajectoryOutcome::SightTooHigh;
    if (!result.Ok()) return result;
    result.BoreAngle = boreAngle;
    result.Points.reserve(ranges.size());
    result.Outcome = Fly(inputs, boreAngle, ranges, result.ReachedM,
                         [&](const TrajectoryPoint& p) { result.Points.push_back(p); });
    if (!result.Ok()) result.Points.clear();
    return result;
}

TrajectoryResult ComputeTrajectory(const TrajectoryInputs& inputs, const std::vector<double>& ranges) {
    TrajectoryResult result;
    result.Outcome = Check(inputs, ranges, result.RefusedM);
    if (!result.Ok()) return result;
    if (!IsPositive(inputs.ZeroRangeM) || !std::isfinite(inputs.SightHeightM) || !StepFits(inputs.StepM)) {
        result.Outcome = TrajectoryOutcome::BadZeroRange;
        return result;
    }
    if (inputs.ZeroRangeM > FarthestRangeM) {
        result.Outcome = TrajectoryOutcome::ZeroRangeTooFar;
        return result;
    }
    if (SightTooHigh(inputs.SightHeightM)) {
        result.Outcome = TrajectoryOutcome::SightTooHigh;
        return result;
    }
    double angle = 0;
    if (!ZeroAngle(inputs, angle)) {
        result.Outcome = TrajectoryOutcome::NoZeroSolution;
        return result;
    }
    return FlyAtAngle(inputs, angle, ranges);
}

double HoldoverMil(const TrajectoryPoint& point) {
    return point.RangeM > 0 ? -std::atan(point.HeightM / point.RangeM) * 1000 : 0;
}

double HoldoverMoa(const TrajectoryPoint& point) {
    return point.RangeM > 0 ? -std::atan(point.HeightM / point.RangeM) * (180 * 60 / std::numbers::pi) : 0;
}

std::vector<TrajectoryPoint> ChartPoints(const TrajectoryInputs& inputs, const RangeSteps& range,
                                         const TrajectoryResult& table) {
    const double to = table.Points.back().RangeM;
    if (!(to > range.FromM)) return table.Points;
    const TrajectoryResult fine =
        ComputeTrajectory(inputs, RangePoints({range.FromM, to, (to - range.FromM) / 200}));
    return fine.Ok() ? fine.Points : table.Points;
}

} // namespace ferolka

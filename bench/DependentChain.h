#pragma once
// The lower bound of one integration step: the longest chain of dependent operations in it,
// evaluated alone. Within a stage everything waits for the air's product W of pressure and
// volume: W -> pressure W/V -> the flow-loss term (three products, two divisions) -> radicand
// -> square root -> base pressure -> the air's power balance -> W's stage increment -> the next
// stage's W. After the fourth stage the weighted sum of the four increments gives the next
// step's W. Every other operation of the step (the piston, the pellet, the volume, the record,
// the rules) can run beside this chain; none can shorten it without changing the result.

#include <cmath>

namespace ferolka::bench {

// The values the chain combines with; in the step they come from parameters or from work that
// finishes before the chain needs it.
struct ChainOperands {
    double GasVolume;         // V, m3
    double FlowLossFactor;    // lambda, the built-in flow resistance
    double AirColumn;         // l0 + pellet travel, m
    double PelletVelocity;    // m/s
    double BoreDiameter;      // m
    double SpecificVolume;    // V / m_a, m3/kg
    double PistonPower;       // A_p v_p, m3/s: multiplies the pressure
    double PelletPowerFactor; // A_b v_b, m3/s: multiplies the base pressure
    double ExponentLessOne;   // kappa - 1
    double TimeStep;          // s
};

// One stage's increment of W, in the engine's operation order.
inline double ChainStageIncrement(const ChainOperands& c, double w) {
    const double pressure = w / c.GasVolume;
    const double radicand =
        pressure * pressure -
        (pressure * c.FlowLossFactor * c.AirColumn * c.PelletVelocity / c.BoreDiameter) / c.SpecificVolume;
    const double basePressure = std::sqrt(radicand);
    return (c.PistonPower * pressure - c.PelletPowerFactor * basePressure) * c.ExponentLessOne * c.TimeStep;
}

// One step of the chain: four stages and the weighted sum, as the Runge-Kutta step forms them.
inline double ChainStep(const ChainOperands& c, double w) {
    const double k1 = ChainStageIncrement(c, w);
    const double k2 = ChainStageIncrement(c, k1 * 0.5 + w);
    const double k3 = ChainStageIncrement(c, k2 * 0.5 + w);
    const double k4 = ChainStageIncrement(c, w + k3);
    return (2 * k2 + k1 + 2 * k3 + k4) * (1.0 / 6.0) + w;
}

} // namespace ferolka::bench

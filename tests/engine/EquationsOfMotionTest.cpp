#include <cmath>
#include <cstring>
#include <optional>

#include <gtest/gtest.h>

#include "engine/EquationsOfMotion.h"
#include "tests/oracles/LiteralEquations.h"
#include "tests/support/Guns.h"

using namespace ferolka;
using namespace ferolka::test;

namespace {

struct DerivativeCase {
    const char* name;
    ShotState state;
    ShotState expected;
    ShotState tolerance; // half a unit of the last digit given
};

// The reference gun at rest, in motion forward and with the piston rebounding.
const DerivativeCase DerivativeCases[] = {
    {"cocked at rest, air below the atmosphere",
     {0, 0, 0, 0, 2.4543672},
     {0, 1664.967, 0, -43.4418, 0},
     {0, 5e-4, 0, 5e-5, 0}},
    {"piston forward",
     {0.02, 5, 0.1, 100, 3},
     {5, 1144.329, 100, 2341.771, 56.884},
     {0, 5e-4, 0, 5e-4, 5e-4}},
    {"piston rebounding",
     {0.02, -1, 0.1, 100, 3},
     {-1, 1303.489, 100, 2341.771, -154.093},
     {0, 5e-4, 0, 5e-4, 5e-4}},
};

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The one-pass evaluation gives the model's figures and every bit of the literal one, also when
// it writes the derivatives over the state it reads.
TEST(ShotEquations, ReferenceGunStatesMatchTheLiteralEvaluation) {
    const auto p = ParametersFor(ReferenceFields());
    const ShotEquations equations(*p);
    for (const auto& c : DerivativeCases) {
        SCOPED_TRACE(c.name);
        ShotState onePass;
        ASSERT_TRUE(equations.Evaluate(c.state, onePass));
        ShotState inPlace = c.state;
        ASSERT_TRUE(equations.Evaluate(inPlace, inPlace));
        for (unsigned k = 0; k < ShotStateSize; ++k) {
            const std::optional<double> literal = LiteralDerivative(k, c.state, *p);
            ASSERT_TRUE(literal) << "component " << k;
            EXPECT_NEAR(onePass[k], c.expected[k], c.tolerance[k]) << "component " << k;
            EXPECT_TRUE(SameBits(onePass[k], *literal)) << "component " << k;
            EXPECT_TRUE(SameBits(inPlace[k], *literal)) << "component " << k;
        }
    }
}

TEST(ShotEquations, PistonAtRestCountsAsMovingForward) {
    const ShotEquations equations(*ParametersFor(ReferenceFields()));
    const auto pistonAcceleration = [&](double pistonVelocity) {
        ShotState rates = {};
        EXPECT_TRUE(equations.Evaluate({0.02, pistonVelocity, 0.1, 100, 3}, rates));
        return rates[StateComponent::PistonVelocity];
    };
    const double rest = pistonAcceleration(0.0);
    EXPECT_EQ(rest, pistonAcceleration(1e-300));
    EXPECT_NE(rest, pistonAcceleration(-1e-300));
    EXPECT_EQ(pistonAcceleration(-0.0), rest); // negative zero is at rest too
}

TEST(ShotEquations, PelletAtRestFeelsTheCylinderPressure) {
    // With the pellet at rest the flow resistance vanishes whatever the air column's length:
    // the pellet's acceleration follows from the cylinder pressure alone.
    const auto p = ParametersFor(ReferenceFields());
    const ShotEquations equations(*p);
    for (double pelletTravel : {0.0, 0.1, 0.4}) {
        const ShotState y = {0.02, 5, pelletTravel, 0, 3};
        const double volume =
            p->InitialVolume - p->PistonArea * y[0] + p->BoreArea * y[2] + p->BoreArea * p->DeadLength;
        EXPECT_EQ(equations.GasVolume(y[0], y[2]), volume);
        const double pressure = y[4] / volume;
        ShotState rates;
        ASSERT_TRUE(equations.Evaluate(y, rates));
        EXPECT_EQ(rates[StateComponent::PelletVelocity], (pressure - p->AtmosphericPressure) * p->BoreArea /
                                                             (p->SecondaryWorkCoefficient * p->PelletMass));
    }
}

TEST(ShotEquations, NoGasVolumeOrNoBasePressureIsAnInvalidOperation) {
    const auto reference = ParametersFor(ReferenceFields());
    // Round figures so that the piston can use up the whole volume exactly.
    ModelParameters roundFigures = *reference;
    roundFigures.InitialVolume = 1;
    roundFigures.PistonArea = 1;
    roundFigures.BoreArea = 0.5;
    roundFigures.DeadLength = 0;
    struct Case {
        const char* name;
        const ModelParameters* parameters;
        ShotState state;
    };
    const Case cases[] = {
        {"piston far through the charge", reference.get(), {1.0, 0, 0, 0, 3}},
        {"no volume left", &roundFigures, {1.0, 0, 0, 0, 3}},
        {"flow loss beyond the pressure", reference.get(), {0.02, 5, 0.1, 1e9, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShotState rates;
        EXPECT_FALSE(ShotEquations(*c.parameters).Evaluate(c.state, rates));
        for (unsigned k = 0; k < ShotStateSize; ++k)
            EXPECT_FALSE(LiteralDerivative(k, c.state, *c.parameters)) << "component " << k;
    }
}

} // namespace

#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "engine/EquationsOfMotion.h"
#include "platform/Errors.h"
#include "platform/FloatingPoint.h"
#include "tests/engine/EngineTestSupport.h"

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

TEST(StateDerivative, ReferenceGunStates) {
    const auto p = ReferenceParameters();
    for (const auto& c : DerivativeCases) {
        SCOPED_TRACE(c.name);
        ShotState onePass;
        StateDerivatives(c.state, *p, onePass);
        for (unsigned k = 0; k < ShotStateSize; ++k) {
            const double literal = StateDerivative(k, c.state, *p);
            EXPECT_NEAR(literal, c.expected[k], c.tolerance[k]) << "component " << k;
            EXPECT_EQ(std::memcmp(&literal, &onePass[k], sizeof literal), 0) << "component " << k;
        }
    }
}

TEST(StateDerivative, IndexOutsideTheStateYieldsZero) {
    const auto p = ReferenceParameters();
    EXPECT_EQ(StateDerivative(5, {0.02, 5, 0.1, 100, 3}, *p), 0.0);
    EXPECT_EQ(StateDerivative(1000, {0.02, 5, 0.1, 100, 3}, *p), 0.0);
}

TEST(StateDerivative, PistonAtRestCountsAsMovingForward) {
    const auto p = ReferenceParameters();
    const ShotState atRest = {0.02, 0.0, 0.1, 100, 3};
    const ShotState creepingForward = {0.02, 1e-300, 0.1, 100, 3};
    const ShotState creepingBack = {0.02, -1e-300, 0.1, 100, 3};
    const double rest = StateDerivative(1, atRest, *p);
    EXPECT_EQ(rest, StateDerivative(1, creepingForward, *p));
    EXPECT_NE(rest, StateDerivative(1, creepingBack, *p));
}

TEST(StateDerivative, PelletAtRestFeelsTheCylinderPressure) {
    // With the pellet at rest the flow resistance vanishes whatever the air column's length:
    // the pellet's acceleration follows from the cylinder pressure alone.
    const auto p = ReferenceParameters();
    for (double pelletTravel : {0.0, 0.1, 0.4}) {
        const ShotState y = {0.02, 5, pelletTravel, 0, 3};
        const double volume =
            p->InitialVolume - p->PistonArea * y[0] + p->BoreArea * y[2] + p->BoreArea * p->DeadLength;
        const double pressure = y[4] / volume;
        EXPECT_EQ(StateDerivative(3, y, *p), (pressure - p->AtmosphericPressure) * p->BoreArea /
                                                 (p->SecondaryWorkCoefficient * p->PelletMass));
    }
}

TEST(StateDerivative, NoGasVolumeOrNoBasePressureIsAnInvalidOperation) {
    const auto reference = ReferenceParameters();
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
        for (unsigned k = 0; k < ShotStateSize; ++k) {
            try {
                StateDerivative(k, c.state, *c.parameters);
                ADD_FAILURE() << "component " << k;
            } catch (const FloatingPointError& e) {
                EXPECT_STREQ(e.what(), InvalidOperationText);
            }
        }
        try {
            ShotState out;
            StateDerivatives(c.state, *c.parameters, out);
            ADD_FAILURE() << "one pass";
        } catch (const FloatingPointError& e) {
            EXPECT_STREQ(e.what(), InvalidOperationText);
        }
    }
}

} // namespace

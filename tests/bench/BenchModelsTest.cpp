// The benchmarks' stand-ins must do the engine's work: odeint's stepper in the engine's step loop
// ends each shot as the engine does and at the same step, and the dependent chain is made of the
// engine's own operations.
#include <cmath>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "bench/DependentChain.h"
#include "bench/OdeintShot.h"
#include "engine/EquationsOfMotion.h"
#include "engine/ShotIntegrator.h"
#include "tests/support/Guns.h"

using namespace ferolka;
using namespace ferolka::test;

namespace {

TEST(OdeintShot, EndsEveryShotAtTheEnginesStep) {
    struct Case {
        const char* name;
        FieldTexts fields;
    };
    const Case cases[] = {
        {"reference", ReferenceFields()},
        {"longest run", FinestStepFields()},
        {"piston stops at its stroke", Changed(ReferenceFields(), {{12, "800"}})},
        {"5.5 mm", Changed(ReferenceFields(), {{1, "5.5"}, {2, "0.9"}})},
        {"heavy pellet gun", HeavyPelletGunFields()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto engineParameters = ParametersFor(c.fields);
        auto odeintParameters = ParametersFor(c.fields);
        auto engine = std::make_unique<ShotHistory>();
        auto odeint = std::make_unique<ShotHistory>();
        ASSERT_EQ(IntegrateShot(*engineParameters, *engine), ShotEnding::Completed);
        ASSERT_EQ(bench::IntegrateShotOdeint(*odeintParameters, *odeint), ShotEnding::Completed);
        ASSERT_EQ(odeint->StepCount, engine->StepCount);
        // Only the order of the stages' sums differs: the shot agrees to rounding.
        const int n = engine->StepCount;
        EXPECT_NEAR(odeint->PelletVelocity[n], engine->PelletVelocity[n], 1e-9 * engine->PelletVelocity[n]);
        EXPECT_NEAR(odeint->Pressure[n], engine->Pressure[n], 1e-9 * engine->Pressure[n]);
        EXPECT_EQ(odeint->Time[n], engine->Time[n]);
        EXPECT_EQ(odeintParameters->CurrentTime, engineParameters->CurrentTime);
    }
}

// The runs that do not reach the muzzle end as the engine's do, in the same step.
TEST(OdeintShot, EndsOtherwiseAsTheEngineDoes) {
    struct Case {
        const char* name;
        FieldTexts fields;
        ShotEnding ending;
    };
    const Case cases[] = {
        {"step limit", Changed(ReferenceFields(), {{16, "0.001"}}), ShotEnding::StepLimit},
        {"energy limit", StrongGunFields(), ShotEnding::EnergyLimit},
        {"muzzle in the first step", Changed(ReferenceFields(), {{5, "0.0001"}, {16, "2"}, {3, "0.0001"}}),
         ShotEnding::MuzzleInFirstStep},
        {"piston through the charge in a coarse step", Changed(ReferenceFields(), {{16, "5"}}),
         ShotEnding::InvalidOperation},
        {"air power beyond a double", Changed(ReferenceFields(), {{14, "1e100"}}), ShotEnding::Overflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto engineParameters = ParametersFor(c.fields);
        auto odeintParameters = ParametersFor(c.fields);
        auto engine = std::make_unique<ShotHistory>();
        auto odeint = std::make_unique<ShotHistory>();
        engine->StepCount = odeint->StepCount = -2;
        EXPECT_EQ(IntegrateShot(*engineParameters, *engine), c.ending);
        EXPECT_EQ(bench::IntegrateShotOdeint(*odeintParameters, *odeint), c.ending);
        EXPECT_EQ(odeint->StepCount, -2);
        // Every entry's time is positive: the zeros past the last entry show where the run ended.
        EXPECT_EQ(std::memcmp(odeint->Time, engine->Time, sizeof engine->Time), 0);
    }
}

TEST(DependentChain, StageIncrementIsTheEnginesAirPowerTimesTheStep) {
    const auto p = ParametersFor(ReferenceFields());
    const ShotEquations equations(*p);
    for (const ShotState& state : {ShotState{0.02, 5, 0.1, 100, 3}, ShotState{0.04, -1, 0.3, 150, 4.5}}) {
        ShotState rates;
        ASSERT_TRUE(equations.Evaluate(state, rates));
        const double volume = equations.GasVolume(state[0], state[2]);
        const bench::ChainOperands c = {
            volume,
            p->BoreFlowResistance,
            p->DeadLength + state[2],
            state[3],
            p->BoreDiameter,
            volume / p->AirMass,
            p->PistonArea * state[1],
            p->BoreArea * state[3],
            p->AdiabaticExponent - 1.0,
            p->TimeStep,
        };
        EXPECT_EQ(bench::ChainStageIncrement(c, state[4]), rates[4] * p->TimeStep);
    }
}

} // namespace

// The benchmarks' stand-ins must do the engine's work: odeint's stepper on the same model ends
// each shot at the same step, and the dependent chain is made of the engine's own operations.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "bench/BenchGuns.h"
#include "bench/DependentChain.h"
#include "bench/OdeintShot.h"
#include "engine/EquationsOfMotion.h"
#include "engine/ShotIntegrator.h"

using namespace ferolka;

namespace {

TEST(OdeintShot, EndsEveryShotAtTheEnginesStep) {
    struct Case {
        const char* name;
        FieldTexts fields;
    };
    FieldTexts strongSpring = bench::ReferenceGunFields();
    strongSpring[11] = "800"; // the piston reaches the end of its stroke
    FieldTexts caliber55 = bench::ReferenceGunFields();
    caliber55[0] = "5.5";
    caliber55[1] = "0.9";
    const Case cases[] = {
        {"reference", bench::ReferenceGunFields()},
        {"longest run", bench::ReferenceGunFields(bench::LongRunTimeStepMs)},
        {"piston stops at its stroke", strongSpring},
        {"5.5 mm", caliber55},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto engineParameters = bench::GunParameters(c.fields);
        auto odeintParameters = bench::GunParameters(c.fields);
        auto engine = std::make_unique<ShotHistory>();
        auto odeint = std::make_unique<ShotHistory>();
        IntegrateShot(*engineParameters, *engine);
        bench::IntegrateShotOdeint(*odeintParameters, *odeint);
        ASSERT_EQ(odeint->StepCount, engine->StepCount);
        // Only the order of the stages' sums differs: the shot agrees to rounding.
        const int n = engine->StepCount;
        EXPECT_NEAR(odeint->PelletVelocity[n], engine->PelletVelocity[n], 1e-9 * engine->PelletVelocity[n]);
        EXPECT_NEAR(odeint->Pressure[n], engine->Pressure[n], 1e-9 * engine->Pressure[n]);
        EXPECT_EQ(odeint->Time[n], engine->Time[n]);
    }
}

TEST(DependentChain, StageIncrementIsTheEnginesAirPowerTimesTheStep) {
    const auto p = bench::GunParameters(bench::ReferenceGunFields());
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

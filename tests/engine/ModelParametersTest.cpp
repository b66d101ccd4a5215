#include <cstddef>

#include <gtest/gtest.h>

#include "engine/ModelParameters.h"
#include "tests/engine/EngineTestSupport.h"

using namespace ferolka;
using namespace ferolka::test;

namespace {

// The slot order is the layout others (and the slot numbers in messages) rely on.
static_assert(offsetof(ModelParameters, Working) == 0);
static_assert(offsetof(ModelParameters, BoreDiameter) == 5 * sizeof(double));
static_assert(offsetof(ModelParameters, SecondaryWorkCoefficient) == 17 * sizeof(double));
static_assert(offsetof(ModelParameters, DeadLength) == 25 * sizeof(double));

// Tolerances are half a unit of the last digit given, fine enough to tell 3.14159 from pi and
// 0.82 from pi/4.
TEST(ModelParameters, ReferenceGunGivesTheModelsSlots) {
    const auto p = ReferenceParameters();
    EXPECT_DOUBLE_EQ(p->BoreDiameter, 0.0045);
    EXPECT_NEAR(p->BoreArea, 0.0000166050, 5e-11);
    EXPECT_DOUBLE_EQ(p->PelletMass, 0.0005);
    EXPECT_DOUBLE_EQ(p->PistonMass, 0.2);
    EXPECT_DOUBLE_EQ(p->SpringMass, 0.05);
    EXPECT_DOUBLE_EQ(p->SpringRate, 4000);
    EXPECT_DOUBLE_EQ(p->MinSpringForce, 200);
    EXPECT_DOUBLE_EQ(p->AtmosphericPressure, 100000);
    EXPECT_DOUBLE_EQ(p->AdiabaticExponent, 1.4);
    EXPECT_NEAR(p->PistonArea, 0.000490873, 5e-10);
    EXPECT_DOUBLE_EQ(p->SealArea, 0.0001570795); // 2 x 3.14159 x 25 mm2
    EXPECT_DOUBLE_EQ(p->FrictionCoefficient, 0.1);
    EXPECT_DOUBLE_EQ(p->BarrelResistance, 1.1);
    EXPECT_NEAR(p->SecondaryWorkCoefficient, 1.1211566, 5e-8);
    EXPECT_NEAR(p->InitialVolume, 0.0000245437, 5e-11);
    EXPECT_DOUBLE_EQ(p->StartPressure, 1000000);
    EXPECT_DOUBLE_EQ(p->Stroke, 0.05);
    EXPECT_DOUBLE_EQ(p->BarrelLength, 0.45);
    EXPECT_NEAR(p->AirMass, 0.0000317350, 5e-11);
    EXPECT_EQ(p->BoreFlowResistance, 0.01);
    EXPECT_EQ(p->DeadLength, 0.022);
    EXPECT_DOUBLE_EQ(p->TimeStep, 0.00001);
}

TEST(ModelParameters, NegativeDiametersGivePositiveAreas) {
    WeaponInputs in = ReferenceInputs();
    in.CalibreMm = -4.5;
    in.PistonDiameterMm = -25;
    in.SealThicknessMm = -2;
    ModelParameters p;
    DeriveModelParameters(in, p);
    EXPECT_DOUBLE_EQ(p.BoreDiameter, -0.0045);
    EXPECT_EQ(p.BoreArea, ReferenceParameters()->BoreArea);
    EXPECT_EQ(p.PistonArea, ReferenceParameters()->PistonArea);
    EXPECT_EQ(p.SealArea, ReferenceParameters()->SealArea);
}

TEST(ModelParameters, DerivationLeavesTheWorkingStateAndCompletedSlotsAlone) {
    ModelParameters p;
    p.Working = {1, 2, 3, 4, 5};
    p.SecondaryWorkCoefficient = 17;
    p.InitialVolume = 19;
    p.AirMass = 23;
    p.BoreFlowResistance = 24;
    p.DeadLength = 25;
    DeriveModelParameters(ReferenceInputs(), p);
    EXPECT_EQ(p.Working, (ShotState{1, 2, 3, 4, 5}));
    EXPECT_EQ(p.SecondaryWorkCoefficient, 17);
    EXPECT_EQ(p.InitialVolume, 19);
    EXPECT_EQ(p.AirMass, 23);
    EXPECT_EQ(p.BoreFlowResistance, 24);
    EXPECT_EQ(p.DeadLength, 25);
}

} // namespace

#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Calculation.h"
#include "engine/InputFields.h"
#include "engine/ModelParameters.h"
#include "platform/NumberText.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/oracles/DirectDerivation.h"
#include "tests/support/Guns.h"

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
    const auto p = ParametersFor(ReferenceFields());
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
    ASSERT_EQ(ConvertInputs(in, p), ShotOutcome{});
    const auto reference = ParametersFor(ReferenceFields());
    EXPECT_DOUBLE_EQ(p.BoreDiameter, -0.0045);
    EXPECT_EQ(p.BoreArea, reference->BoreArea);
    EXPECT_EQ(p.PistonArea, reference->PistonArea);
    EXPECT_EQ(p.SealArea, reference->SealArea);
}

// Inputs for the comparisons with the direct derivation: the guns of the tests, and numbers
// whose products round differently in another operation order.
std::vector<std::pair<const char*, WeaponInputs>> DerivationInputs() {
    const auto fromFields = [](const FieldTexts& fields) {
        WeaponInputs in;
        for (int i = 0; i < InputFieldCount; ++i)
            in.*InputFieldMembers[i] = ReadNumber(fields[i], '.').Value;
        return in;
    };
    WeaponInputs negative = ReferenceInputs();
    negative.CalibreMm = -4.5;
    negative.PistonDiameterMm = -25;
    negative.SealThicknessMm = -2;
    WeaponInputs awkward = ReferenceInputs();
    awkward.CalibreMm = 4.4876;
    awkward.PelletMassG = 0.5172;
    awkward.PistonDiameterMm = 25.4;
    awkward.SealThicknessMm = 1.7;
    awkward.MaxSpringForceN = 398.7;
    awkward.MinSpringForceN = 0.1 + 0.2;
    awkward.SpringStrokeMm = 0.3;
    awkward.AtmosphericPressureMPa = 0.101325;
    awkward.TimeStepMs = 0.00113;
    // Areas that underflow to zero or come near the top of the range, a spring rate near it.
    WeaponInputs extreme = ReferenceInputs();
    extreme.CalibreMm = 1e-150;
    extreme.PistonDiameterMm = 1e150;
    extreme.SpringStrokeMm = 1e-300;
    extreme.StartPressureMPa = std::numeric_limits<double>::denorm_min();
    return {
        {"reference", ReferenceInputs()},
        {"heavy pellet gun", fromFields(HeavyPelletGunFields())},
        {"strong gun", fromFields(StrongGunFields())},
        {"negative diameters", negative},
        {"awkward decimals", awkward},
        {"extreme magnitudes", extreme},
    };
}

// The command's conversion, from texts or from numbers, writes bit for bit what the direct
// derivation gives, and only the slots it derives. (Conversions that end early are checked
// against it slot by slot in CalculationTest.)
TEST(ModelParameters, ConversionMatchesTheDirectDerivation) {
    for (const auto& [name, inputs] : DerivationInputs()) {
        SCOPED_TRACE(name);
        ModelParameters untouched;
        untouched.Working = {1, 2, 3, 4, 5};
        untouched.SecondaryWorkCoefficient = 17;
        untouched.InitialVolume = 19;
        untouched.AirMass = 23;
        untouched.BoreFlowResistance = 24;
        untouched.DeadLength = 25;
        untouched.CurrentTime = 26;

        ModelParameters direct = untouched;
        DeriveModelParameters(inputs, direct);

        ModelParameters fromNumbers = untouched;
        ASSERT_EQ(ConvertInputs(inputs, fromNumbers), ShotOutcome{});
        EXPECT_TRUE(SameParameters(fromNumbers, direct));

        // The shortest texts that read back as the same numbers, with either separator.
        FieldTexts texts;
        for (int i = 0; i < InputFieldCount; ++i)
            texts[i] = ShortestRoundTrip(inputs.*InputFieldMembers[i], '.');
        for (char separator : {'.', ','}) {
            ModelParameters fromTexts = untouched;
            ASSERT_EQ(ConvertFieldTexts(WithSeparator(texts, separator), separator, fromTexts),
                      ShotOutcome{});
            EXPECT_TRUE(SameParameters(fromTexts, direct));
        }
    }
}

} // namespace

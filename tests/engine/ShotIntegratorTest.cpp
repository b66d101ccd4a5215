#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ShotIntegrator.h"
#include "platform/FloatingPoint.h"
#include "tests/engine/EngineTestSupport.h"

using namespace ferolka;
using namespace ferolka::test;

namespace {

constexpr double Unwritten = -7.25;
constexpr int PreviousStepCount = 4321;

// A history that shows which entries a run wrote and whether it touched StepCount.
std::unique_ptr<ShotHistory> MarkedHistory() {
    auto h = std::make_unique<ShotHistory>();
    for (double* series : {h->Time, h->PelletTravel, h->PelletVelocity, h->PistonTravel, h->PistonVelocity,
                           h->Pressure, h->Temperature})
        std::fill(series, series + HistoryCapacity, Unwritten);
    h->StepCount = PreviousStepCount;
    return h;
}

int LastWrittenEntry(const ShotHistory& h) {
    int last = -1;
    for (int i = 0; i < HistoryCapacity; ++i)
        if (h.Time[i] != Unwritten) last = i;
    return last;
}

std::unique_ptr<ModelParameters> ParametersFor(const FieldTexts& fields) {
    auto p = std::make_unique<ModelParameters>();
    ConvertFieldTexts(fields, '.', *p);
    CompleteModelParameters(*p);
    return p;
}

// Runs an integrator inside the handler boundary; the message it ended with, or "" on success.
template <class Integrator>
std::string RunRecorded(Integrator integrate, ModelParameters& p, ShotHistory& h) {
    RecordingPresenter presenter;
    ScopedPresenter scope(presenter);
    const bool completed = RunHandler([&] { integrate(p, h); });
    if (completed) return "";
    return presenter.Shown.empty() ? "(no message)" : presenter.Shown.back();
}

TEST(IntegrateShot, ReferenceGunShot) {
    const auto p = ReferenceParameters();
    const auto h = MarkedHistory();
    ASSERT_EQ(RunRecorded(IntegrateShot, *p, *h), "");

    // The pellet leaves in step 1125: entries 0..1125 written, the shot is 0..1124.
    EXPECT_EQ(h->StepCount, 1124);
    EXPECT_EQ(LastWrittenEntry(*h), 1125);
    EXPECT_NEAR(h->Time[0], 0.00001, 1e-18);
    EXPECT_NEAR(h->Time[1124], 0.01125, 1e-15);
    EXPECT_NEAR(h->PelletTravel[1124], 0.449001, 5e-7);
    EXPECT_NEAR(h->PelletTravel[1125], 0.450885, 5e-7);

    // Held until the pressure reaches atmosphere plus start pressure in step 760; that step
    // keeps the motion it gained.
    EXPECT_NEAR(h->Pressure[759], 1086941, 0.5);
    EXPECT_NEAR(h->Pressure[760], 1101159, 0.5);
    for (int i = 0; i <= 759; ++i) {
        ASSERT_EQ(h->PelletTravel[i], 0.0) << i;
        ASSERT_EQ(h->PelletVelocity[i], 0.0) << i;
    }
    EXPECT_NEAR(h->PelletVelocity[760], 0.294, 5e-4);

    // Once released the pellet moves on when the pressure falls below the threshold again.
    bool movedBelowThreshold = false;
    for (int i = 761; i <= 1124; ++i)
        movedBelowThreshold |= h->Pressure[i] < 1100000 && h->PelletVelocity[i] > 0;
    EXPECT_TRUE(movedBelowThreshold);

    // The piston turns back at 0.049091 m in entry 899 without reaching its stroke.
    const double* closest = std::max_element(h->PistonTravel, h->PistonTravel + 1126);
    EXPECT_EQ(closest - h->PistonTravel, 899);
    EXPECT_NEAR(*closest, 0.049091, 5e-7);
    EXPECT_GT(h->PistonVelocity[898], 0);
    EXPECT_LT(h->PistonVelocity[899], 0);
    EXPECT_LT(*closest, p->Stroke);

    EXPECT_NEAR(h->Temperature[0], p->AtmosphericPressure * p->InitialVolume / p->AirMass / 287, 1.0);
}

// Configurations that take every branch of the run: the reference, a piston stopping at the
// end of its stroke, both limits, a fault, and a muzzle reached in the very first step.
struct RunCase {
    const char* name;
    FieldTexts fields;
    std::string message; // "" for a completed shot
    int lastEntry;
};

const RunCase RunCases[] = {
    {"reference", ReferenceFields(), "", 1125},
    {"piston stops at its stroke", Changed(ReferenceFields(), {{12, "800"}}), "", 840},
    {"step limit", Changed(ReferenceFields(), {{16, "0.001"}}), std::string(StepLimitText), 10000},
    {"start pressure never reached", Changed(ReferenceFields(), {{5, "1000"}}), std::string(StepLimitText),
     10000},
    {"energy limit", Changed(ReferenceFields(), {{7, "32"}, {12, "1500"}, {11, "700"}, {2, "1"}, {13, "80"}}),
     std::string(EnergyLimitText), 599},
    {"piston through the charge in a coarse step", Changed(ReferenceFields(), {{16, "5"}}),
     InvalidOperationText, 1},
    {"muzzle in the first step", Changed(ReferenceFields(), {{5, "0.0001"}, {16, "2"}, {3, "0.0001"}}),
     std::string(MuzzleInFirstStepText), 0},
};

TEST(IntegrateShot, EndsAndLimitsLeaveTheRecordedEntriesAndThePreviousStepCount) {
    for (const auto& c : RunCases) {
        SCOPED_TRACE(c.name);
        const auto p = ParametersFor(c.fields);
        const auto h = MarkedHistory();
        EXPECT_EQ(RunRecorded(IntegrateShot, *p, *h), c.message);
        EXPECT_EQ(LastWrittenEntry(*h), c.lastEntry);
        if (c.message.empty()) {
            EXPECT_EQ(h->StepCount, c.lastEntry - 1);
        } else {
            EXPECT_EQ(h->StepCount, PreviousStepCount);
        }
    }
}

TEST(IntegrateShot, OnePassAndLiteralEvaluationAgreeBitForBit) {
    for (const auto& c : RunCases) {
        SCOPED_TRACE(c.name);
        const auto onePassParameters = ParametersFor(c.fields);
        const auto literalParameters = ParametersFor(c.fields);
        const auto onePass = MarkedHistory();
        const auto literal = MarkedHistory();
        EXPECT_EQ(RunRecorded(IntegrateShot, *onePassParameters, *onePass),
                  RunRecorded(IntegrateShotLiteral, *literalParameters, *literal));
        EXPECT_TRUE(SameHistory(*onePass, *literal));
        EXPECT_EQ(std::memcmp(onePassParameters.get(), literalParameters.get(), sizeof(ModelParameters)), 0);
    }
}

TEST(IntegrateShot, PistonStopsExactlyAtItsStroke) {
    const auto p = ParametersFor(Changed(ReferenceFields(), {{12, "800"}}));
    const auto h = MarkedHistory();
    ASSERT_EQ(RunRecorded(IntegrateShot, *p, *h), "");
    int stops = 0;
    for (int i = 0; i <= h->StepCount + 1; ++i) {
        ASSERT_LE(h->PistonTravel[i], p->Stroke) << i;
        if (h->PistonTravel[i] == p->Stroke) {
            EXPECT_EQ(h->PistonVelocity[i], 0.0) << i;
            ++stops;
        }
    }
    EXPECT_GT(stops, 0);
}

TEST(IntegrateShot, EnergyLimitIsNotTestedInTheMuzzleStep) {
    const FieldTexts strongGun =
        Changed(ReferenceFields(), {{7, "32"}, {12, "1500"}, {11, "700"}, {2, "1"}, {13, "80"}});
    const auto probe = ParametersFor(strongGun);
    const auto firstRun = MarkedHistory();
    ASSERT_EQ(RunRecorded(IntegrateShot, *probe, *firstRun), std::string(EnergyLimitText));
    const int overLimit = LastWrittenEntry(*firstRun);
    const double travel = firstRun->PelletTravel[overLimit];

    // A barrel ending exactly where the pellet passes 16 J: the shot completes.
    const auto atMuzzle = ParametersFor(strongGun);
    atMuzzle->BarrelLength = travel;
    const auto h = MarkedHistory();
    EXPECT_EQ(RunRecorded(IntegrateShot, *atMuzzle, *h), "");
    EXPECT_EQ(h->StepCount, overLimit - 1);
    EXPECT_GT(0.5 * atMuzzle->PelletMass * h->PelletVelocity[overLimit] * h->PelletVelocity[overLimit], 16.0);

    // A barrel the least bit longer: the limit.
    const auto longer = ParametersFor(strongGun);
    longer->BarrelLength = std::nextafter(travel, std::numeric_limits<double>::infinity());
    const auto h2 = MarkedHistory();
    EXPECT_EQ(RunRecorded(IntegrateShot, *longer, *h2), std::string(EnergyLimitText));
    EXPECT_EQ(h2->StepCount, PreviousStepCount);
}

TEST(IntegrateShot, StepLimitComesAfterTheLastEntryIsRecorded) {
    const auto p = ParametersFor(Changed(ReferenceFields(), {{16, "0.001"}}));
    const auto h = MarkedHistory();
    ASSERT_EQ(RunRecorded(IntegrateShot, *p, *h), std::string(StepLimitText));
    EXPECT_NEAR(h->Time[10000], 0.010001, 1e-15);
    EXPECT_EQ(h->Time[10001], Unwritten);
    EXPECT_NE(p->Working, (ShotState{})); // the last stage's state stays for inspection
}

TEST(IntegrateShot, FaultsLeftOverFromEarlierWorkDoNotEndTheRun) {
    volatile double zero = 0;
    volatile double infinity = 1 / zero;
    (void)infinity;
    const auto p = ReferenceParameters();
    const auto h = MarkedHistory();
    EXPECT_NO_THROW(IntegrateShot(*p, *h));
    EXPECT_EQ(h->StepCount, 1124);
}

} // namespace

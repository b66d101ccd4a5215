// The engine's results are pinned bit for bit: every entry a run writes, the run's message, its
// step count, and the working state and clock it leaves behind, for guns that take every branch
// of the run. The figures were recorded from the straightforward engine before its hot path was
// tuned; any change of one bit in any of them fails here.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "bench/BenchGuns.h"
#include "engine/ShotIntegrator.h"
#include "platform/Errors.h"
#include "platform/HandlerBoundary.h"
#include "tests/support/RecordingPresenter.h"

using namespace ferolka;

namespace {

// FNV-1a over the bytes of the values, in a fixed order.
class Fingerprint {
  public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            hash_ = (hash_ ^ bytes[i]) * 0x100000001b3u;
    }
    std::uint64_t Value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

using Integrator = void (*)(ModelParameters&, ShotHistory&);

// Runs one shot from a history marked as never written and fingerprints all it left.
std::uint64_t RunFingerprint(Integrator integrate, const FieldTexts& fields,
                             void (*adjust)(ModelParameters&)) {
    auto p = bench::GunParameters(fields);
    if (adjust) adjust(*p);
    auto h = std::make_unique<ShotHistory>();
    for (double* series : {h->Time, h->PelletTravel, h->PelletVelocity, h->PistonTravel, h->PistonVelocity,
                           h->Pressure, h->Temperature})
        std::fill(series, series + HistoryCapacity, -7.25);
    h->StepCount = 4321;

    RecordingPresenter presenter;
    ScopedPresenter scope(presenter);
    const bool completed = RunHandler([&] { integrate(*p, *h); });

    Fingerprint f;
    f.Add(&completed, sizeof completed);
    f.Add(presenter.Last().data(), presenter.Last().size());
    for (const double* series : {h->Time, h->PelletTravel, h->PelletVelocity, h->PistonTravel,
                                 h->PistonVelocity, h->Pressure, h->Temperature})
        f.Add(series, sizeof(double) * HistoryCapacity);
    f.Add(&h->StepCount, sizeof h->StepCount);
    f.Add(p.get(), sizeof(ModelParameters));
    return f.Value();
}

FieldTexts Changed(FieldTexts fields, std::initializer_list<std::pair<int, const char*>> changes) {
    for (const auto& [edit, text] : changes)
        fields[edit - 1] = text;
    return fields;
}

struct GunCase {
    const char* name;
    FieldTexts fields;
    void (*adjust)(ModelParameters&);
    std::uint64_t expected;
};

const FieldTexts Reference = bench::ReferenceGunFields();

const GunCase GunCases[] = {
    {"reference", Reference, nullptr, 0x6772efd64c12db92u},
    {"longest run that reaches the muzzle", bench::ReferenceGunFields(bench::LongRunTimeStepMs), nullptr,
     0xeed995fe24a9ed31u},
    {"piston stops at its stroke", Changed(Reference, {{12, "800"}}), nullptr, 0x6f04e5c2cd974b66u},
    {"spring mass whose third rounds apart from its division by 3", Changed(Reference, {{10, "0.12"}}),
     nullptr, 0xd0056258a8af5a8du},
    {"step limit", Changed(Reference, {{16, "0.001"}}), nullptr, 0x2c882d4f9c7b8231u},
    {"start pressure never reached", Changed(Reference, {{5, "1000"}}), nullptr, 0x8e61ec209ededae0u},
    {"energy limit", Changed(Reference, {{7, "32"}, {12, "1500"}, {11, "700"}, {2, "1"}, {13, "80"}}),
     nullptr, 0x64610d3f9951b24cu},
    {"piston through the charge in a coarse step", Changed(Reference, {{16, "5"}}), nullptr,
     0x776f0cb1c2d04ee8u},
    {"muzzle in the first step", Changed(Reference, {{5, "0.0001"}, {16, "2"}, {3, "0.0001"}}), nullptr,
     0x11ed4f38e0cea664u},
    {"5.5 mm gun with a heavy pellet",
     Changed(Reference,
             {{1, "5.5"}, {2, "0.9"}, {3, "500"}, {6, "0.25"}, {7, "28"}, {11, "250"}, {12, "520"}}),
     nullptr, 0xbe78f5234e4dc6c2u},
    {"overflow in the record", Reference,
     [](ModelParameters& p) {
         // A vanishing air mass: the temperature overflows in the first step.
         p.AirMass = 1e-310;
     },
     0xf8badbdcc36d78c6u},
};

TEST(ShotResultBits, EveryRunLeavesTheRecordedBits) {
    const bool print = std::getenv("FEROLKA_PRINT_FINGERPRINTS") != nullptr;
    for (const auto& c : GunCases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t onePass = RunFingerprint(IntegrateShot, c.fields, c.adjust);
        const std::uint64_t literal = RunFingerprint(IntegrateShotLiteral, c.fields, c.adjust);
        if (print) std::printf("%s: 0x%016" PRIx64 " 0x%016" PRIx64 "\n", c.name, onePass, literal);
        EXPECT_EQ(onePass, c.expected);
        EXPECT_EQ(literal, c.expected);
    }
}

} // namespace

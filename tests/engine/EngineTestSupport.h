#pragma once
// Shared fixtures of the engine tests: the reference air gun, a message recorder and a
// calculation with its own state.

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Calculation.h"
#include "platform/Errors.h"
#include "platform/HandlerBoundary.h"
#include "tests/support/RecordingPresenter.h"

namespace ferolka::test {

// The reference gun: 4.5 mm, 0.5 g pellet, 450 mm barrel, piston 0.2 kg / 25 mm, spring
// 200-400 N over 50 mm, step 0.01 ms.
inline FieldTexts ReferenceFields() {
    return {"4.5", "0.5",  "450", "1.1", "1",  "0.2", "25",  "0.1",
            "2",   "0.05", "200", "400", "50", "1.4", "0.1", "0.01"};
}

// The same texts with the Czech decimal comma.
inline FieldTexts WithDecimalComma(FieldTexts fields) {
    for (auto& text : fields)
        for (auto& c : text)
            if (c == '.') c = ',';
    return fields;
}

// Fields changed by control number (Edit1..Edit16).
inline FieldTexts Changed(FieldTexts fields, std::initializer_list<std::pair<int, const char*>> changes) {
    for (const auto& [edit, text] : changes)
        fields[edit - 1] = text;
    return fields;
}

inline WeaponInputs ReferenceInputs() {
    WeaponInputs in;
    in.CalibreMm = 4.5;
    in.PelletMassG = 0.5;
    in.BarrelLengthMm = 450;
    in.BarrelResistance = 1.1;
    in.StartPressureMPa = 1;
    in.PistonMassKg = 0.2;
    in.PistonDiameterMm = 25;
    in.FrictionCoefficient = 0.1;
    in.SealThicknessMm = 2;
    in.SpringMassKg = 0.05;
    in.MinSpringForceN = 200;
    in.MaxSpringForceN = 400;
    in.SpringStrokeMm = 50;
    in.AdiabaticExponent = 1.4;
    in.AtmosphericPressureMPa = 0.1;
    in.TimeStepMs = 0.01;
    return in;
}

inline std::unique_ptr<ModelParameters> ReferenceParameters() {
    auto parameters = std::make_unique<ModelParameters>();
    DeriveModelParameters(ReferenceInputs(), *parameters);
    CompleteModelParameters(*parameters);
    return parameters;
}

// The program's state for one calculation window, and a calculate command run inside the
// handler boundary with its messages recorded.
struct Calculator {
    std::unique_ptr<ModelParameters> parameters = std::make_unique<ModelParameters>();
    std::unique_ptr<ShotHistory> history = std::make_unique<ShotHistory>();
    ShotSummary summary;
    RecordingPresenter presenter;
    int plots = 0;

    // The lines when the command completed; nullopt when it ended with a message.
    std::optional<SummaryLines> Run(const FieldTexts& fields, char decimalSeparator = '.') {
        ScopedPresenter scope(presenter);
        std::optional<SummaryLines> lines;
        RunHandler([&] {
            lines = Calculate(fields, decimalSeparator, *parameters, *history, summary, [this] { ++plots; });
        });
        return lines;
    }

    std::string LastMessage() const { return presenter.Shown.empty() ? "" : presenter.Shown.back(); }
};

// Bit-for-bit equality of two histories, member by member (the struct has padding that no
// run writes, so a whole-object comparison could differ by chance).
inline bool SameHistory(const ShotHistory& a, const ShotHistory& b) {
    const auto same = [](const double* x, const double* y) {
        return std::memcmp(x, y, HistoryCapacity * sizeof(double)) == 0;
    };
    return same(a.Time, b.Time) && same(a.PelletTravel, b.PelletTravel) &&
           same(a.PelletVelocity, b.PelletVelocity) && same(a.PistonTravel, b.PistonTravel) &&
           same(a.PistonVelocity, b.PistonVelocity) && same(a.Pressure, b.Pressure) &&
           same(a.Temperature, b.Temperature) && a.StepCount == b.StepCount;
}

} // namespace ferolka::test

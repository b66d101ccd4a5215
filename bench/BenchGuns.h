#pragma once
// The guns the benchmarks run: the reference 4.5 mm gun at its 0.01 ms step, and the same gun
// at the finest step that still reaches the muzzle inside the step limit (a run of almost
// 10000 steps, the longest a calculation can be).

#include <memory>

#include "engine/Calculation.h"

namespace ferolka::bench {

inline FieldTexts ReferenceGunFields() {
    return {"4.5", "0.5",  "450", "1.1", "1",  "0.2", "25",  "0.1",
            "2",   "0.05", "200", "400", "50", "1.4", "0.1", "0.01"};
}

inline constexpr int ReferenceGunStepCount = 1124;

// The reference gun with the time step (field 16) replaced.
inline FieldTexts ReferenceGunFields(const char* timeStepMs) {
    FieldTexts fields = ReferenceGunFields();
    fields[15] = timeStepMs;
    return fields;
}

// The finest step (in ms, three significant digits) with which the reference gun still
// reaches the muzzle before the step limit.
inline constexpr const char* LongRunTimeStepMs = "0.00113";

// Parameters completed as the calculate command completes them; allocated, as they are big
// enough to matter on a stack (the history certainly is).
inline std::unique_ptr<ModelParameters> GunParameters(const FieldTexts& fields) {
    auto parameters = std::make_unique<ModelParameters>();
    ConvertFieldTexts(fields, '.', *parameters);
    CompleteModelParameters(*parameters);
    return parameters;
}

} // namespace ferolka::bench

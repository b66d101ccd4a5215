#pragma once
// Guns and counters the analysis tests share.

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/Calculation.h"
#include "engine/InputFields.h"
#include "platform/NumberText.h"
#include "tests/support/Guns.h"

namespace ferolka::test {

// Texts that are numbers, converted as a loaded gun's are.
inline WeaponInputs InputsOf(const FieldTexts& fields) {
    WeaponInputs inputs;
    for (int i = 0; i < InputFieldCount; ++i)
        inputs.*InputFieldMembers[i] = ReadNumber(fields[i], '.').Value;
    return inputs;
}

} // namespace ferolka::test

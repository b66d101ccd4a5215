#pragma once
// A completed shot of the calculation window as the tuning window keeps it for a comparison:
// the gun's name and field texts, the numbers they were, the histories and the summary.

#include <memory>
#include <string>

#include "analysis/ShotDetails.h"
#include "engine/ShotHistory.h"
#include "engine/ShotSummary.h"
#include "engine/WeaponInputs.h"

namespace ferolka {

struct KeptShot {
    std::string Name;
    FieldTexts Fields;
    WeaponInputs Inputs;
    std::shared_ptr<const ShotHistory> History; // display units, as the calculation leaves them
    ShotSummary Summary;
    ShotDetails Details;
};

} // namespace ferolka

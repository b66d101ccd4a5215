#pragma once
// The gun the tuning views work with: the one the session took over ("Převzít"), converted as the
// tuning window converts it, held to the notebook's energy ceiling.

#include <string>

#include "engine/WeaponInputs.h"
#include "files/Notebook.h"

namespace ferolka::web {

struct SessionGun {
    std::string Name;
    FieldTexts Fields;
    WeaponInputs Inputs;
};

// The notebook's gun; none taken over, or a text that is no number, ends the command with the
// tuning window's message.
SessionGun RequireSessionGun(const Notebook& notebook, char decimalSeparator);

} // namespace ferolka::web

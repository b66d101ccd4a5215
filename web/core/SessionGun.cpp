/*
 * Turns the notebook's stored gun texts into engine inputs; a gun whose texts are all blank, or a
 * text that does not convert, ends the command before any inputs are built.
 */
#include "web/core/SessionGun.h"

#include <algorithm>
#include <memory>

#include "engine/Calculation.h"
#include "frontend/CommandBoundary.h"
#include "frontend/Translation.h"
#include "platform/TrimmedText.h"

namespace ferolka::web {

SessionGun RequireSessionGun(const Notebook& notebook, char decimalSeparator) {
    const FieldTexts& fields = notebook.Gun.Fields;
    // A new session's gun has no texts: nothing was taken over yet.
    if (std::all_of(fields.begin(), fields.end(),
                    [](const std::string& text) { return Trimmed(text).empty(); }))
        ShowErrorAndAbort(Translate("TrajectoryTab", "Nejdřív převezměte zbraň z okna výpočtu („Převzít“)."));
    // The converted values in scratch are dropped: this pass is here for Require's check alone.
    auto scratch = std::make_unique<ModelParameters>();
    Require(ConvertFieldTexts(fields, decimalSeparator, *scratch));
    SessionGun gun{notebook.Gun.WeaponName, fields,
                   RequireInputs(fields, notebook.Gun.WeaponName, decimalSeparator)};
    // Set last, over whatever limit the conversion gave.
    gun.Inputs.EnergyLimitJ = notebook.EnergyLimitJ;
    return gun;
}

} // namespace ferolka::web

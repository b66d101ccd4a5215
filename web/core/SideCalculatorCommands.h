#pragma once
// The side calculators of the calculation window for the page: the unit converter (Tprevody)
// and the spring force (Tpruzina), by the same arithmetic the windows use.

#include "web/core/PageCall.h"

namespace ferolka::web {

// {} -> {"pairs": [{"quantity", "metric", "imperial", "down", "up"}]}: the six pairs in the
// window's order, with the arrows' names ("Převést g na gr") in the call's language.
Json ConverterPairsCommand(const PageCall& call);

// {"pair": N, "down": BOOL, "text": TEXT} -> {"text"}: the metric field into the imperial one
// (down) or back, as the pair's arrow converts it.
Json ConvertUnitCommand(const PageCall& call);

// {} -> {"fields": [{"unit", "text"}]}: the five fields' units and first texts in the call's
// separator, as the window opens.
Json SpringFieldsCommand(const PageCall& call);

// {"fields": [5 TEXTS]} -> {"text"}: the force in newtons, as "Výpočet" shows it.
Json SpringForceCommand(const PageCall& call);

} // namespace ferolka::web

#pragma once
// The numbers of the sweep's and the target's settings as the page's fields hold them: texts with
// the page's separator, read into the notebook's requests as the desktop's tabs read their fields,
// and shown back as they show a notebook's numbers.

#include "files/Notebook.h"
#include "frontend/TunedGun.h"
#include "web/core/PageCall.h"

namespace ferolka::web {

// Strict: a text that is no number ends the command with its message (a run); lenient: it keeps a
// new session's value (what the desktop saves of such a field).
enum class Strictness { Strict, Lenient };

// The call's "texts" (each optional: {"from", "to", "secondFrom", "secondTo"}; the target's
// {"from", "to", "energy", "velocity", "margin"}) into the notebook's request.
void ReadSweepTexts(const PageCall& call, Notebook& notebook, Strictness strictness);
void ReadTargetTexts(const PageCall& call, Notebook& notebook, Strictness strictness);

// A range of 0 to 0 (none: a new session's) as the one around gun's value, as the tabs show it.
void ResolveSweepRanges(Notebook& notebook, const TunedGun& gun, char decimalSeparator);
void ResolveTargetRange(Notebook& notebook, const TunedGun& gun, char decimalSeparator);

// {"notebook"} -> {"sweep": {"from", "to", "secondFrom", "secondTo"}, "target": {"from", "to",
// "energy", "velocity", "margin"}}: the settings' numbers as the fields show them; a range of 0
// to 0 as the one around the gun's value (empty without a gun).
Json TuningTextsCommand(const PageCall& call);

// {"notebook", "part": "sweep" | "second" | "target", "from", "to", "keep"} -> {"from", "to"}: the
// range of the part's input around the gun's value, or (keep) the one typed while it holds it.
Json TuningRangeCommand(const PageCall& call);

} // namespace ferolka::web

#pragma once
// The numbers of the sweep's and the target's settings as the page's fields hold them: texts with
// the page's separator, read into the notebook's requests as the desktop's tabs read their fields,
// and shown back as they show a notebook's numbers.

#include "files/Notebook.h"
#include "frontend/SessionBar.h"
#include "frontend/TuningRanges.h"
#include "web/core/PageCall.h"

namespace ferolka::web {

// The parts of the notebook the sweep and the target views keep their settings in.
enum class TuningPart { Sweep, Target };

// What a run of part works on: the call's notebook with the part's typed numbers read strictly
// and its ranges of none around the gun's value, and the gun.
struct TuningRun {
    Notebook Session;
    TunedGun Gun;
};
TuningRun ReadTuningRun(const PageCall& call, TuningPart part);

// {"settings"}: the notebook's part with the typed numbers read leniently.
Json TuningSettingsAnswer(const PageCall& call, TuningPart part);

// {"notebook"} -> {"sweep": {"from", "to", "secondFrom", "secondTo"}, "target": {"from", "to",
// "energy", "velocity", "margin"}}: the settings' numbers as the fields show them; a range of 0
// to 0 as the one around the gun's value (empty without a gun).
Json TuningTextsCommand(const PageCall& call);

// {"notebook", "part": "sweep" | "second" | "target", "from", "to", "keep"} -> {"from", "to"}: the
// range of the part's input around the gun's value, or (keep) the one typed while it holds it.
Json TuningRangeCommand(const PageCall& call);

} // namespace ferolka::web

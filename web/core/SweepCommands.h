#pragma once
// The tuning window's "Závislost" tab for the page: a sweep of one input (the curve of a result,
// the table, the shot at the slider) or of two (the energy map), read from the session's notebook
// ("notebook", its "sweep" part as the tab's settings), and what the sweep and the target views
// share: the lists of inputs and results (the texts of their settings and the ranges around the
// gun's values are TuningSettings.h's).

#include "web/core/PageCall.h"

namespace ferolka::web {

// {} -> {"inputs": [{"key", "label"}], "results": [{"key", "title"}], "maxima": [{"key", "text"}]}:
// the inputs by the notebook's names, the sweep's results and the target's largest values.
Json TuningChoicesCommand(const PageCall& call);

// {"notebook", "texts": {"from", "to", "secondFrom", "secondTo"}} -> {"settings"}: the notebook's
// "sweep" with the typed numbers (one that is none as a new session's, as the desktop saves it).
Json SweepSettingsCommand(const PageCall& call);

// {"notebook", "texts", "mapArea": [W, H]} -> {"settings", "rows", "slider", and "curve" or "map"}: the
// sweep run (a typed number that is none ends with its message), its table and its chart; the
// map's ticks for cells drawn over W × H pixels. Reports its progress.
Json SweepCommand(const PageCall& call);

// {"notebook", "position": 0..SliderSteps} -> {"value", "text"}: the shot at the slider over the
// sweep's range (the notebook's "sweep" as it was run).
Json SliderShotCommand(const PageCall& call);

} // namespace ferolka::web

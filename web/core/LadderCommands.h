#pragma once
// The tuning ladder for the page: the notebook's chronograph strings tagged with the varied
// input's value they were shot with ("ladder_value"), the settings ("ladder") and the fit shown
// ("ladder_fits"), as the tuning window's "Ladicí žebřík" keeps them.

#include "web/core/PageCall.h"

namespace ferolka::web {

// {"notebook"} -> {"inputs": the sixteen inputs' labels, "seconds": "–" and them, "varied", "fit", "second"
// (-1: none), "points", "strings": [{"name", "value"}]}: the settings and each string's value as texts.
Json LadderFieldsCommand(const PageCall& call);

// {"notebook", "varied", "fit", "second", "points", "values": [a TEXT a string]} -> {"notebook"}:
// an empty value leaves its string out of the ladder; a text that is no number ends the command
// with its message.
Json LadderSettingsCommand(const PageCall& call);

// {"notebook"} -> {"notebook" (its ladder_fits the fit), "fitted": lines, "header", "rows",
// "picture": {...}}: the ladder fitted to the tagged strings, a long job.
Json LadderCommand(const PageCall& call);

} // namespace ferolka::web

#pragma once
// The tuning window's "Cíl" tab for the page: which value of an input reaches the goal of the
// session notebook's "target" (an energy, a velocity, the legal limit less a margin or the
// largest result), with the result over the interval, and the value "Použít" writes.

#include "web/core/PageCall.h"

namespace ferolka::web {

// {"notebook", "texts": {"from", "to", "energy", "velocity", "margin"}} -> {"settings"}: the
// notebook's "target" with the typed numbers (one that is none as a new session's).
Json TargetSettingsCommand(const PageCall& call);

// {"notebook", "texts"} -> {"settings", "text", "curve": {"x", "y", "xTitle", "yTitle", "target",
// "targetText", "marker"}, and when found "apply": {"key", "field", "text"}}: the search (a typed
// number that is none ends with its message), its answer in the desktop's words, and the text
// "Použít" puts in the gun's field. Reports its progress.
Json TargetCommand(const PageCall& call);

} // namespace ferolka::web

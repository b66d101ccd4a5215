#pragma once
// The tuning window's Chronograf tab for the page: chronograph files read into the session's
// strings by the desktop's reader, the strings' table and each string's figures, the pellet mass
// typed, and the fit of one or two inputs of the session's gun to the strings. The strings, the
// fit's inputs and the fit shown are the notebook's own ("strings", "chronograph", "fits").

#include "web/core/PageCall.h"

namespace ferolka::web {

// {"notebook", "path", "name"} -> {"notebook"}: the file's series appended to the strings, each
// named as the tab names it (the file's name, "#N" after it in a file of several).
Json OpenChronographCommand(const PageCall& call);

// {"notebook"} -> what the tab shows: the strings' table ("columns", "strings" with each one's
// cells, mass text, figures' rows and picture), the inputs to fit, and the fit shown (the
// notebook's last) with its values, table, chart and the texts "Použít" puts in the fields.
Json ChronographViewCommand(const PageCall& call);

// {"notebook", "index", "text"} -> {"notebook"}: the pellet mass of string index typed (empty or
// 0: unknown).
Json ChronographMassCommand(const PageCall& call);

// {"notebook"} -> {"notebook"}: the notebook's inputs ("chronograph") fitted to its strings, the
// fit the notebook's only one. Long: the page may stop it.
Json FitChronographCommand(const PageCall& call);

} // namespace ferolka::web

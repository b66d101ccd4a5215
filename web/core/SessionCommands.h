#pragma once
// The tuning session of the page is a notebook, in the desktop's format (docs/notebook.md): the
// page keeps it as JSON, each tuning view reads and writes its own part, and every tuning command
// takes it whole ("notebook"), read by the desktop's reader, so that the page's settings are the
// jobs' requests the desktop's tabs and the command line fill.

#include "files/Notebook.h"
#include "frontend/TunedGun.h"
#include "web/core/PageCall.h"

namespace ferolka::web {

// The call's "notebook", read as the desktop reads a notebook file; a refused one ends the command
// with the desktop's message.
Notebook NotebookArgument(const PageCall& call);

// Whether a gun was taken over into the notebook (a new session's has no texts).
bool HasGun(const Notebook& notebook);

// The notebook's gun converted as "Převzít" converts it (with the call's separator), held to the
// notebook's energy ceiling; a notebook without one ends the command with the tuning window's hint.
TunedGun SessionGun(const PageCall& call, const Notebook& notebook);

// The notebook as the page keeps it: the desktop's JSON, parsed.
Json NotebookObject(const Notebook& notebook);

// {} -> {"notebook"}: a new session's.
Json NewNotebookCommand(const PageCall& call);
// {"path", "name"} -> {"notebook"}: a notebook file opened (name: the file's, for messages).
Json OpenNotebookCommand(const PageCall& call);
// {"notebook", "path"} -> {"path"}: the notebook written as the desktop writes it.
Json SaveNotebookCommand(const PageCall& call);

} // namespace ferolka::web

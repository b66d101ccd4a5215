#pragma once
// The tuning session of the page is a notebook, in the desktop's format (docs/notebook.md): the
// page keeps it as JSON, each tuning view reads and writes its own part, and every tuning command
// takes it whole ("notebook"), read by the desktop's reader, so that the page's settings are the
// jobs' requests the desktop's tabs and the command line fill. The bar above the tuning views
// and the notebook's commands are the tuning window's.

#include <optional>

#include "files/Notebook.h"
#include "frontend/SessionBar.h"
#include "web/core/PageCall.h"
#include "web/core/PageTexts.h"

namespace ferolka::web {

// The call's "notebook", read as the desktop reads a notebook file; a refused one ends the command
// with the desktop's message.
Notebook NotebookArgument(const PageCall& call);

// The session's gun: none before one is taken (a new notebook's fields are blank) or while its
// texts do not convert in the page's separator; held to the notebook's energy ceiling.
std::optional<TunedGun> ConvertedSessionGun(const Notebook& notebook, char separator);

// Whether a gun was taken over into the notebook (a new session's has no texts).
bool HasGun(const Notebook& notebook);

// The notebook's gun converted as "Převzít" converts it (with the call's separator), held to the
// notebook's energy ceiling; a notebook without one ends the command with the tuning window's hint.
TunedGun SessionGun(const PageCall& call, const Notebook& notebook);

// The notebook as the page keeps it: the desktop's JSON, parsed.
Json NotebookObject(const Notebook& notebook);

// {} -> {"notebook"}: a new session's.
Json NewNotebookCommand(const PageCall& call);
// {"path", "name"} -> {"notebook", "name", "fields"}: a notebook file opened (name: the file's, for
// messages), with its gun's name and sixteen texts for the calculation view's fields (in the
// page's separator), as the desktop's opening puts them into the calculation window.
Json OpenNotebookCommand(const PageCall& call);
// {"notebook", "path"} -> {"path"}: the notebook written as the desktop writes it.
Json SaveNotebookCommand(const PageCall& call);

// {"name", "fields": [16 TEXTS]} -> {"gun": the notebook's gun}: "Převzít", converting the fields
// as "Výpočet" does (a text that does not convert ends with the calculation's message).
Json TakeGunCommand(const PageCall& call);
// {"notebook", "name", "fields"} -> the bar's texts: {"gun" (null before a gun is taken),
// "comparison": {"text", "differences", "standsOut"}, "limits": [{"joules", "text"}] with the
// notebook's own limit among them, "ceiling"}.
Json SessionBarCommand(const PageCall& call);

} // namespace ferolka::web

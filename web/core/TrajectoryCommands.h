#pragma once
// The tuning window's "Dráha" tab for the page: the pellet catalogue (which the calculation
// window's "Střela z katalogu…" shows too), the flight's table and charts, the range card, the BC
// fit of two velocities and which pellet for the gun. The tab's settings are the notebook's
// "trajectory"; its typed fields come as texts ("fields": {KEY: TEXT}, the notebook's keys) and
// are read and checked as the tab reads them. "catalogue": a user's own pellets.csv under /in,
// merged over the shipped one as the desktop merges the user's file.

#include "web/core/PageCall.h"
#include "web/core/PageTexts.h"

namespace ferolka::web {

PageTextGroup TrajectoryTexts();
PageTextGroup PelletDialogTexts();

// {catalogue?} -> {"pellets": [{name, calibre, mass, massField, bc, law, label, calibreIndex}],
// "calibres": [LABEL], "rows": the dialog's table (header first), "problems": [LINE]}, and the
// tab's lists beside the pellet's: "laws" and "clickUnits".
Json PelletCatalogueCommand(const PageCall& call);

// {notebook, fields, catalogue?} -> {"trajectory": the notebook's part as read, "strings": the
// session's strings as the list names them, "velocity": the model shot's, "rows", "drop", "energy",
// "sightLine", "zeroLine", "limitLine", "limitLabel"}; or
// {"message", "field": KEY or "", "strings"} for settings the tab refuses.
Json TrajectoryCommand(const PageCall& call);

// {notebook, fields, catalogue?} -> {"document": the printable card (DocumentObject), "csv"}: the
// card of ferolka-cli rangecard.
Json RangeCardCommand(const PageCall& call);

// {notebook, fields (the air), "near": {distance, velocity}, "far": {...}} (texts) -> {"bc": the
// field's text, "line": "BC = …", "rows"}, as ferolka-cli bc --near --far.
Json BallisticFitCommand(const PageCall& call);

// {notebook, fields, catalogue?} -> {"heading", "rows", "pellets": [NAME]}, as ferolka-cli
// pellets --gun: the gun's shot with each pellet of its calibre, a progress step a pellet.
Json PelletChoiceCommand(const PageCall& call);

} // namespace ferolka::web

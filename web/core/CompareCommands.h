#pragma once
// The tuning window's "Porovnání" for the page: the shots kept in the notebook ("kept_shots", at
// most four, each with its label), their curves over each other and the table side by side.

#include "web/core/PageCall.h"

namespace ferolka::web {

// {"notebook"} -> {"notebook"}: the session gun's shot kept, labelled with the first free letter.
Json KeepShotCommand(const PageCall& call);

// {"notebook", "x", "y"} -> {"axisX", "axisY": the items' titles, "title", "xTitle", "yTitle",
// "shots": [{"label", "name", "colour": "#rrggbb", "legend", "x", "y"}] (x and y empty where the pair
// plots nothing or the shot did not complete), "description", "header", "rows": the table's texts}.
Json CompareCommand(const PageCall& call);

} // namespace ferolka::web

#pragma once
// The tuning window's printed report for the page: the document the desktop prints
// (frontend/GunReport.h) as data, which the page lays out for the browser's print.

#include "graph/ReportDocument.h"
#include "web/core/PageCall.h"

namespace ferolka::web {

// {"notebook"} -> {"title", "pageNumbers" (the footer: "%1" the page, "%2" the count), "blocks": [{"kind":
// "heading" | "paragraph" | "keyValues" | "table" | "picture", ...}], "pictures": [{"kind": "shot" |
// "chronograph" | "ladder", the series and axis titles}]}: the notebook's report as `ferolka-cli report
// NOTEBOOK.ferolka` prints it.
Json ReportDocumentCommand(const PageCall& call);

// A document of the core without its pictures' data ("pictures" empty), as the command gives it.
Json DocumentObject(const ReportDocument& document);

} // namespace ferolka::web

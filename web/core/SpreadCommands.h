#pragma once
// The tuning window's "Rozptyl" for the page: a string of shots of the session's gun with its
// inputs scattered by the notebook's standard deviations ("spread"), its histogram and figures.

#include "web/core/PageCall.h"

namespace ferolka::web {

// {"notebook"} -> {"labels", "deviations": [16 TEXTS], "shots", "seed"}: the settings as the tab's
// fields show them.
Json SpreadFieldsCommand(const PageCall& call);

// {"notebook", "deviations": [16 TEXTS], "shots", "seed"} -> {"notebook"}: the texts put in the
// notebook as the tab's spin boxes take them (a text that is no number keeps the value it had, one
// out of range takes the nearest bound).
Json SpreadSettingsCommand(const PageCall& call);

// {"notebook"} -> {"histogram": {"from", "width", "counts"}, "xTitle", "yTitle", "header", "rows",
// "overLimit"}: the string shot, a long job with its progress.
Json SpreadCommand(const PageCall& call);

} // namespace ferolka::web

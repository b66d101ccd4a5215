#pragma once
// The calculation window's commands for the page: the shot with its seven lines, details and
// histories; the report loaded and saved; the readout of a click; the chart kit's ticks for the
// plot's axes.

#include "engine/ShotHistory.h"
#include "web/core/PageCall.h"

namespace ferolka::web {

// {} -> the sixteen fields' keys (the notebook's and --set's names), labels and units and the plot's axis
// items, in the call's language.
Json CalculationFieldsCommand(const PageCall& call);

// {"name": TEXT, "fields": [16 TEXTS], "energyLimit"?: J} -> the seven lines, the details and the
// histories with the window's ranges of each plotted pair before a zoom; or
// {"message", "field"} for a shot the window refuses (the field it puts the user in, -1 none).
Json CalculateCommand(const PageCall& call);

// {"path": REPORT} -> {"name", "fields"}: the load command.
Json LoadReportCommand(const PageCall& call);

// {"name", "fields", "path"} -> {"path"}: the save command, of the last calculated shot.
Json SaveReportCommand(const PageCall& call);

// {"x", "y", "xLow", "xHigh", "yLow", "yHigh"} -> {"x", "y"}: the point under a click as the
// window's "Poloha v grafu" shows it, with the precision of the axes' spans shown.
Json ReadoutCommand(const PageCall& call);

// A shot's histories as the plot's axis items number them (graph/ShotAxes.h): {"x": [SERIES],
// "y": [SERIES], "plotted": [[X][Y] true where the plot draws that pair]}.
Json Histories(const ShotHistory& history);

// {"saved": J} or {"text": TEXT} -> {"limit": J, "text"}: the energy ceiling of "Limit energie",
// a saved one as the window reads its setting (out of bounds: MaxPelletEnergy), a typed one as
// its dialog takes it (two decimals, within LeastEnergyCeilingJ to MostEnergyLimit); nothing:
// MaxPelletEnergy.
Json EnergyCeilingCommand(const PageCall& call);

// {"low", "high"} -> {"ticks", "labels"}: about five round ticks with their labels.
Json TicksCommand(const PageCall& call);

} // namespace ferolka::web

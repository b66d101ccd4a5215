#pragma once
// What the tuning window's "Závislost" tab and the page's sweep show of a sweep: the results it
// can draw, the readout of a point of the curve or a cell of the energy map, the shot at the
// slider and the map's titles and legends, in the user's language with the given separator.

#include <optional>
#include <string>
#include <vector>

#include "analysis/BatchRunner.h"
#include "analysis/SweepGrid.h"
#include "frontend/ShownPrecision.h"
#include "graph/EnergyMapData.h"

namespace ferolka {

// The results a sweep can show, in the order of the "Výsledek" list (SweepResult's).
enum SweepOutput { Velocity, Energy, MaxPressure, MaxPistonVelocity, MaxTemperature, Efficiency };
inline constexpr int SweepOutputCount = 6;
// The title of output (with its unit) in the current language.
std::string SweepOutputTitle(int output);
// output of a completed shot; nullopt for a shot without a result.
std::optional<double> SweepOutputOf(const BatchShot& shot, int output);
// What output is, for the decimals it is shown with.
ShownQuantity SweepOutputQuantity(int output);

// The chart's line of the legal limit: "limit 7,5 J".
std::string LimitLineText(double limitJ, char decimalSeparator);

// The readout of a point of a one-input sweep: the input's value and the output there, or why
// the shot has none.
std::string SweepPointText(int field, double value, const BatchShot& shot, int output, char decimalSeparator);

// The readout of a cell of the energy map: both inputs' values and the energy, or why the shot
// has none.
std::string MapCellText(const std::vector<int>& fields, const std::vector<double>& values,
                        const BatchShot& shot, char decimalSeparator);

// The shot at the slider's value of field: the value, then velocity, energy, maximum pressure and
// temperature and efficiency, one a line, or the shot's message.
std::string SliderShotText(int field, double value, const BatchShot& shot, char decimalSeparator);

// The positions of the slider over a sweep's range.
inline constexpr int SliderSteps = 1000;

// The slider over a sweep's range of steps positions: the value at a position, and the position
// nearest a value (the range's ends beyond it).
double SliderValue(const VaryRange& range, int position, int steps);
int SliderPosition(const VaryRange& range, double value, int steps);

// The map of a two-input sweep with its title (of the gun named gunName), axis titles and
// legends; ceilingJ the energy the shots were held to, limitJ the legal limit drawn as contour.
EnergyMapPicture SweepEnergyMap(const std::vector<VaryRange>& ranges, const std::vector<BatchShot>& shots,
                                const std::string& gunName, double ceilingJ, double limitJ,
                                char decimalSeparator);

} // namespace ferolka

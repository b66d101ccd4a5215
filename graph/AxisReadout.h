#pragma once
// The shot graph's automatic ranges, label precision and cursor readout, without Qt: the calculation window
// and the page show the point under a click in the same words.

#include <string>

namespace ferolka {

// x rounded to n >= 0 decimal places, halves away from zero; magnitudes below 1e-12 become 0.
// Every number the graph shows as text goes through this first.
double RoundToDecimals(double x, int n);

// Decimal places of labels for an axis span d = |min - max|: 0 from 10 up, 1 from 1, 2 from 0.1,
// 3 from 0.01, 4 from 0.001, else 5.
int DecimalsForSpan(double d);

// The ranges the shot graph shows before any zoom, from the extent of what it plots: the maxima
// widened by 5 %, a flat Y extent given YMin * 0.95, nothing plotted (yMin still 1e20) 0 to 1.05.
struct PlotRange {
    double XMin, XMax, YMin, YMax;
};
PlotRange AutoScaledRange(double xMin, double xMax, double yMin, double yMax);

// A coordinate under the cursor as "Poloha v grafu" shows it: two more decimals than the axis's
// labels have.
std::string ReadoutText(double value, int labelDecimals, char decimalSeparator);

} // namespace ferolka

#pragma once
// What both front ends show of a chronograph string and of a fit to strings: the statistics table,
// the texts of the string's picture and the table of a calibration.

#include <string>
#include <vector>

#include "analysis/Calibration.h"
#include "analysis/Statistics.h"
#include "files/ChronographReader.h"
#include "frontend/TableCells.h"
#include "graph/ChronographPictureData.h"

namespace ferolka {

// The header, the velocity row (m/s, two decimals), then the energy row (J, three decimals) unless
// energy is null: mean, sample standard deviation, extreme spread, lowest and highest. A row of no
// shots shows dashes, a single shot no standard deviation. When the file states the device's own
// figures (device not null, Any()), the header names our SD the sample SD and a last row shows the
// device's mean, SD (named population SD where the device says so) and spread, dashes where it
// states none.
CellRows ChronographRows(const ChronographFigures& velocity, const ChronographFigures* energy,
                         const DeviceFigures* device = nullptr);

// The string's picture with its titles, legends and the note under it; numbers in the note take
// decimalSeparator. fileName names the string.
ChronographPicture ChronographPictureOf(const ChronographString& string, const ChronographFigures& figures,
                                        const std::string& fileName, char decimalSeparator);

// The titles of the tuning window's list of strings: file, format, shots, mean velocity, pellet
// mass and the ladder's value.
std::vector<std::string> StringListTitles();

// One string of a fit as its table shows it.
struct CalibratedString {
    std::string Name;            // how the front end names the string (its file)
    double PelletMassG = 0;      // the mass it was fitted with
    ChronographFigures Measured; // its velocities, m/s
    double Predicted = 0;        // the fitted model's muzzle velocity, m/s
};

// The header and a row a string: pellet mass, shots, measured mean ± SD, the model's velocity and
// the difference in m/s and per cent (signed).
CellRows CalibrationRows(const std::vector<CalibratedString>& strings);

} // namespace ferolka

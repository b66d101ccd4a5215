#pragma once
// The picture of chrono --plot, with its texts (graph/ChronographPicture.h draws it).

#include <string>

#include "analysis/Statistics.h"
#include "files/ChronographReader.h"

namespace ferolka::cli {

// The PNG bytes of the string's picture, drawn on Qt's offscreen platform with the labels in the
// locale's decimal separator, as the window's graphs show them. fileName names the string.
std::string ChronographPlotPng(const ChronographString& string, const ChronographFigures& figures,
                               const std::string& fileName);

} // namespace ferolka::cli

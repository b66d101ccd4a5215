#pragma once
// The pictures' colours as the page's charts take them: "#rrggbb".

#include <cstdio>
#include <string>

#include "platform/Colours.h"

namespace ferolka::web {

inline std::string ColourText(ArgbColour colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", colour & 0xffffffu);
    return text;
}

} // namespace ferolka::web

#pragma once
// The colours the pictures draw with, as 0xAARRGGBB (Qt's QRgb, without Qt, so that the page's
// core gives the same ones to its charts).

namespace ferolka {

using Rgb = unsigned int; // QRgb's type

inline constexpr Rgb ColorBlack = 0xff000000;
inline constexpr Rgb ColorWhite = 0xffffffff;
inline constexpr Rgb ColorRed = 0xffff0000;
inline constexpr Rgb ColorBlue = 0xff0000ff;
inline constexpr Rgb ColorGreen = 0xff008000;

} // namespace ferolka

#pragma once
// The colours the pictures draw with, as 0xAARRGGBB (Qt's QRgb, without Qt, so that the page's
// core gives the same ones to its charts).

namespace ferolka {

using ArgbColour = unsigned int; // QRgb's type

inline constexpr ArgbColour ColorBlack = 0xff000000;
inline constexpr ArgbColour ColorWhite = 0xffffffff;
inline constexpr ArgbColour ColorRed = 0xffff0000;
inline constexpr ArgbColour ColorBlue = 0xff0000ff;
inline constexpr ArgbColour ColorGreen = 0xff008000;

} // namespace ferolka

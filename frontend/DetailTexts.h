#pragma once
// The labels of a shot's details (ferolka-cli run --details, the printed report), in Czech with
// the memo's leading blank and colon; Translate("DetailLines", ...) gives them in the user's
// language.

#include <array>

#include "frontend/Translation.h"

namespace ferolka {

inline constexpr const char* BarrelTimeLabel = TextToTranslate("DetailLines", " Čas opuštění hlavně:");
inline constexpr const char* SpringEnergyLabel = TextToTranslate("DetailLines", " Energie pružiny:");
inline constexpr const char* EfficiencyLabel = TextToTranslate("DetailLines", " Účinnost:");
inline constexpr const char* PeakAirTemperatureLabel =
    TextToTranslate("DetailLines", " Max. teplota vzduchu:");
inline constexpr const char* ExitPistonVelocityLabel =
    TextToTranslate("DetailLines", " Rychlost pístu při výletu střely:");
inline constexpr const char* DieselingWarningText =
    TextToTranslate("DetailLines", " Varování: vzduch nad 442 °C, hrozí vznícení maziva (dieselování).");

} // namespace ferolka

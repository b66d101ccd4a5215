#include "cli/DetailLines.h"

#include "frontend/Translation.h"
#include "platform/NumberText.h"

namespace ferolka::cli {

std::vector<std::string> FormatDetailLines(const ShotDetails& d) {
    // Labels padded to one width (in characters, not bytes) so the numbers line up.
    const auto line = [](std::string_view czech, double value, int decimals, const char* unit) {
        std::string label(Translate("DetailLines", czech));
        size_t characters = 0;
        for (unsigned char c : label)
            characters += (c & 0xC0) != 0x80;
        label.append(characters < 35 ? 35 - characters : 0, ' ');
        return label + FormatFixed(value, 9, decimals) + "  " + unit;
    };
    std::vector<std::string> lines = {
        line(TextToTranslate("DetailLines", " Čas opuštění hlavně:"), d.BarrelTimeMs, 3, "ms"),
        line(TextToTranslate("DetailLines", " Energie pružiny:"), d.SpringEnergyJ, 2, "J"),
        line(TextToTranslate("DetailLines", " Účinnost:"), d.EfficiencyPct, 2, "%"),
        line(TextToTranslate("DetailLines", " Max. teplota vzduchu:"), d.PeakTemperatureC, 2, "°C"),
        line(TextToTranslate("DetailLines", " Rychlost pístu při výletu střely:"), d.ExitPistonVelocity, 2,
             "m/s"),
    };
    if (d.DieselingRisk)
        lines.push_back(std::string(
            Translate("DetailLines", " Varování: vzduch nad 442 °C, hrozí vznícení maziva (dieselování).")));
    return lines;
}

} // namespace ferolka::cli

#include "cli/DetailLines.h"

#include "platform/NumberText.h"

namespace ferolka::cli {

std::vector<std::string> FormatDetailLines(const ShotDetails& d) {
    // Labels padded to one width (in characters, not bytes) so the numbers line up.
    const auto line = [](std::string label, double value, int decimals, const char* unit) {
        size_t characters = 0;
        for (unsigned char c : label)
            characters += (c & 0xC0) != 0x80;
        label.append(characters < 35 ? 35 - characters : 0, ' ');
        return label + FormatFixed(value, 9, decimals) + "  " + unit;
    };
    std::vector<std::string> lines = {
        line(" Čas opuštění hlavně:", d.BarrelTimeMs, 3, "ms"),
        line(" Energie pružiny:", d.SpringEnergyJ, 2, "J"),
        line(" Účinnost:", d.EfficiencyPct, 2, "%"),
        line(" Max. teplota vzduchu:", d.PeakTemperatureC, 2, "°C"),
        line(" Rychlost pístu při výletu střely:", d.ExitPistonVelocity, 2, "m/s"),
    };
    if (d.DieselingRisk)
        lines.push_back(" Varování: vzduch nad 442 °C, hrozí vznícení maziva (dieselování).");
    return lines;
}

} // namespace ferolka::cli

#include "frontend/DetailLines.h"

#include "frontend/DetailTexts.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"

namespace ferolka {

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
        line(BarrelTimeLabel, d.BarrelTimeMs, 3, "ms"),
        line(SpringEnergyLabel, d.SpringEnergyJ, 2, "J"),
        line(EfficiencyLabel, d.EfficiencyPct, 2, "%"),
        line(PeakAirTemperatureLabel, d.PeakTemperatureC, 2, "°C"),
        line(ExitPistonVelocityLabel, d.ExitPistonVelocity, 2, "m/s"),
    };
    if (d.DieselingRisk) lines.push_back(std::string(Translate("DetailLines", DieselingWarningText)));
    return lines;
}

} // namespace ferolka

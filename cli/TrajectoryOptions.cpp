#include "cli/TrajectoryOptions.h"

#include "files/ChronographReader.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"

namespace ferolka::cli {

namespace {

UsageError Problem(std::string_view text, std::initializer_list<std::string_view> values) {
    return UsageError(FillIn(text, values));
}

double NumberOf(std::string_view text, std::string_view option) {
    const NumberReading reading = ReadNumber(text, '.');
    if (!reading.Ok()) throw Problem(Translate("CommandLine", "volba „%1“: „%2“ není číslo"), {option, text});
    return reading.Value;
}

// The number before a unit suffix, the suffix's factor applied; none when no suffix fits.
struct Unit {
    std::string_view Suffix;
    double Factor;
};
std::optional<double> ValueWithUnit(std::string_view text, std::initializer_list<Unit> units) {
    for (const Unit& unit : units) {
        if (!text.ends_with(unit.Suffix)) continue;
        const NumberReading reading = ReadNumber(text.substr(0, text.size() - unit.Suffix.size()), '.');
        if (reading.Ok()) return reading.Value * unit.Factor;
    }
    return std::nullopt;
}

// The options every one of the two commands takes; true when name was one of them.
template <class Options> bool SetAirOrDrag(Options& o, std::string_view name, std::string_view value) {
    if (name == "--drag") {
        o.Drag = std::string(value);
    } else if (name == "--temperature") {
        o.TemperatureC = NumberOf(value, name);
    } else if (name == "--pressure") {
        o.PressureHPa = NumberOf(value, name);
    } else {
        return false;
    }
    return true;
}

// Walks the arguments: positional ones to positional(text), "--name value" pairs to
// option(name, value).
template <class Positional, class Option>
void Walk(const std::vector<std::string>& arguments, const Positional& positional, const Option& option) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with("--")) {
            positional(argument);
            continue;
        }
        if (i + 1 == arguments.size())
            throw Problem(Translate("CommandLine", "volba „%1“ potřebuje hodnotu"), {argument});
        option(argument, arguments[++i]);
    }
}

UsageError UnknownOption(std::string_view name, std::string_view command) {
    return Problem(Translate("CommandLine", "neznámá volba „%1“ příkazu „%2“"), {name, command});
}

constexpr const char* TrajectoryUsageLines = TextToTranslate(
    "Help",
    "  ferolka-cli trajectory [SOUBOR] [--velocity M/S] [--chrono CHRONOGRAF] [--mass GRAMY]\n"
    "                    [--bc BC] [--drag G1|const|TABULKA.csv] [--zero M] [--sight-height MM]\n"
    "                    [--range OD:DO:KROK] [--wind M/S] [--temperature C] [--pressure HPA]\n"
    "                    [--csv VÝSTUP] [--set ...]\n"
    "                    (rychlost: --velocity, jinak průměr série, jinak výstřel zbraně; hmotnost:\n"
    "                    --mass, jinak střela zbraně, jinak ze souboru série; výchozí G1, nastřelení\n"
    "                    20 m, záměrná 40 mm nad osou hlavně, rozsah 0:50:5, bez větru, 15 °C,\n"
    "                    1013,25 hPa; --wind zleva doprava kladný; CSV range_m,drop_mm,velocity_m_s,\n"
    "                    energy_J,time_s,drift_mm,holdover_mil,holdover_moa)\n"
    "  ferolka-cli bc CHRONOGRAF [--drag ZÁKON] [--temperature C] [--pressure HPA]\n"
    "  ferolka-cli bc --near V@D --far V@D [--drag ZÁKON] [--temperature C] [--pressure HPA]\n"
    "                    (balistický koeficient z rychlostí reportu LabRadar ve vzdálenostech, nebo\n"
    "                    ze dvou chronografů, např. 790fps@0 a 241.5@30m; docs/trajectory.md)\n");

} // namespace

std::optional<VelocityAtDistance> ReadVelocityAtDistance(std::string_view text) {
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos) return std::nullopt;
    const std::optional<double> velocity = ValueWithUnit(
        text.substr(0, at), {{"m/s", 1}, {"ft/s", MetresPerFoot}, {"fps", MetresPerFoot}, {"", 1}});
    const std::optional<double> distance =
        ValueWithUnit(text.substr(at + 1), {{"yd", MetresPerYard}, {"ft", MetresPerFoot}, {"m", 1}, {"", 1}});
    if (!velocity || !distance) return std::nullopt;
    return VelocityAtDistance{*distance, *velocity};
}

TrajectoryOptions ParseTrajectoryArguments(const std::vector<std::string>& arguments) {
    TrajectoryOptions o;
    Walk(
        arguments,
        [&](const std::string& text) {
            if (o.Gun) throw Problem(Translate("CommandLine", "nadbytečný argument „%1“"), {text});
            o.Gun = std::filesystem::path(text);
        },
        [&](const std::string& name, const std::string& value) {
            if (SetAirOrDrag(o, name, value)) return;
            if (name == "--velocity") {
                o.VelocityMS = NumberOf(value, name);
            } else if (name == "--chrono") {
                o.Chrono = std::filesystem::path(value);
            } else if (name == "--mass") {
                o.MassG = NumberOf(value, name);
            } else if (name == "--bc") {
                o.Bc = NumberOf(value, name);
            } else if (name == "--zero") {
                o.ZeroM = NumberOf(value, name);
            } else if (name == "--sight-height") {
                o.SightHeightMm = NumberOf(value, name);
            } else if (name == "--wind") {
                o.WindMS = NumberOf(value, name);
            } else if (name == "--csv") {
                o.CsvFile = std::filesystem::path(value);
            } else if (name == "--set") {
                const std::size_t equals = value.find('=');
                if (equals == std::string::npos)
                    throw Problem(Translate("CommandLine", "volba „%1“ čeká %2, ne „%3“"),
                                  {name, Translate("CommandLine", "NÁZEV=HODNOTA"), value});
                o.Overrides.push_back({ParseInputName(std::string_view(value).substr(0, equals), name, true),
                                       value.substr(equals + 1)});
            } else if (name == "--range") {
                const std::size_t first = value.find(':'), second = value.find(':', first + 1);
                if (first == std::string::npos || second == std::string::npos ||
                    value.find(':', second + 1) != std::string::npos)
                    throw Problem(Translate("CommandLine", "volba „%1“ čeká %2, ne „%3“"),
                                  {name, Translate("CommandLine", "OD:DO:KROK"), value});
                o.Range.FromM = NumberOf(std::string_view(value).substr(0, first), name);
                o.Range.ToM = NumberOf(std::string_view(value).substr(first + 1, second - first - 1), name);
                o.Range.StepM = NumberOf(std::string_view(value).substr(second + 1), name);
            } else {
                throw UnknownOption(name, "trajectory");
            }
        });
    return o;
}

BcOptions ParseBcArguments(const std::vector<std::string>& arguments) {
    BcOptions o;
    Walk(
        arguments,
        [&](const std::string& text) {
            if (o.File) throw Problem(Translate("CommandLine", "nadbytečný argument „%1“"), {text});
            o.File = std::filesystem::path(text);
        },
        [&](const std::string& name, const std::string& value) {
            if (SetAirOrDrag(o, name, value)) return;
            if (name != "--near" && name != "--far") throw UnknownOption(name, "bc");
            const std::optional<VelocityAtDistance> point = ReadVelocityAtDistance(value);
            if (!point)
                throw Problem(Translate("CommandLine", "volba „%1“ čeká %2, ne „%3“"),
                              {name,
                               Translate("CommandLine", "RYCHLOST@VZDÁLENOST (např. 240@2 nebo 790fps@10yd)"),
                               value});
            (name == "--near" ? o.Near : o.Far) = point;
        });
    if (o.File.has_value() == (o.Near.has_value() || o.Far.has_value()) ||
        o.Near.has_value() != o.Far.has_value())
        throw UsageError(std::string(
            Translate("CommandLine", "bc potřebuje buď soubor chronografu, nebo obě volby --near a --far")));
    return o;
}

std::string TrajectoryUsageText() {
    return std::string(Translate("Help", TrajectoryUsageLines));
}

} // namespace ferolka::cli

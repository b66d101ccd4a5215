#include "cli/TrajectoryOptions.h"

#include "cli/OptionRules.h"
#include "files/ChronographReader.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"

namespace ferolka::cli {

namespace {

double NumberOf(std::string_view text, std::string_view option) {
    const NumberReading reading = ReadNumber(text, '.');
    if (!reading.Ok())
        throw UsageProblem(Translate("CommandLine", "volba „%1“: „%2“ není číslo"), {option, text});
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

VelocityAtDistance PointOf(std::string_view name, std::string_view value) {
    const std::optional<VelocityAtDistance> point = ReadVelocityAtDistance(value);
    if (!point)
        throw UsageProblem(
            Translate("CommandLine", "volba „%1“ čeká %2, ne „%3“"),
            {name, Translate("CommandLine", "RYCHLOST@VZDÁLENOST (např. 240@2 nebo 790fps@10yd)"), value});
    return *point;
}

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

void SetVelocity(CliOptions& o, std::string_view name, std::string_view value) {
    o.VelocityMS = NumberOf(value, name);
}
void SetMass(CliOptions& o, std::string_view name, std::string_view value) {
    o.MassG = NumberOf(value, name);
}
void SetBc(CliOptions& o, std::string_view name, std::string_view value) {
    o.Bc = NumberOf(value, name);
}
void SetDrag(CliOptions& o, std::string_view, std::string_view value) {
    o.Drag = std::string(value);
}
void SetZero(CliOptions& o, std::string_view name, std::string_view value) {
    o.ZeroM = NumberOf(value, name);
}
void SetSightHeight(CliOptions& o, std::string_view name, std::string_view value) {
    o.SightHeightMm = NumberOf(value, name);
}
void SetWind(CliOptions& o, std::string_view name, std::string_view value) {
    o.WindMS = NumberOf(value, name);
}
void SetTemperature(CliOptions& o, std::string_view name, std::string_view value) {
    o.TemperatureC = NumberOf(value, name);
}
void SetPressure(CliOptions& o, std::string_view name, std::string_view value) {
    o.PressureHPa = NumberOf(value, name);
}
void SetRange(CliOptions& o, std::string_view name, std::string_view value) {
    const std::size_t first = value.find(':'), second = value.find(':', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos ||
        value.find(':', second + 1) != std::string_view::npos)
        throw UsageProblem(Translate("CommandLine", "volba „%1“ čeká %2, ne „%3“"),
                           {name, Translate("CommandLine", "OD:DO:KROK"), value});
    o.Range.FromM = NumberOf(value.substr(0, first), name);
    o.Range.ToM = NumberOf(value.substr(first + 1, second - first - 1), name);
    o.Range.StepM = NumberOf(value.substr(second + 1), name);
}
void SetNear(CliOptions& o, std::string_view name, std::string_view value) {
    o.Near = PointOf(name, value);
}
void SetFar(CliOptions& o, std::string_view name, std::string_view value) {
    o.Far = PointOf(name, value);
}

void SetPellet(CliOptions& o, std::string_view, std::string_view value) {
    o.PelletName = std::string(value);
}
void SetGun(CliOptions& o, std::string_view, std::string_view value) {
    o.GunFile = std::filesystem::path(value);
}
void SetAt(CliOptions& o, std::string_view name, std::string_view value) {
    o.AtM = NumberOf(value, name);
    if (!(o.AtM > 0))
        throw UsageProblem(Translate("CommandLine", "volba „%1“: vzdálenost musí být kladná"), {name});
}

void CheckPellets(const CliOptions& options, const std::set<std::string_view>& given) {
    if (options.GunFile && options.CalibreMm)
        throw UsageProblem(
            Translate("CommandLine", "volby --gun a --calibre nelze zadat spolu: ráži dává zbraň"));
    if (!options.GunFile)
        for (std::string_view option :
             {"--at", "--zero", "--sight-height", "--temperature", "--pressure", "--set"})
            if (given.count(option))
                throw UsageProblem(Translate("CommandLine", "volba „%1“ platí jen s volbou --gun"), {option});
}

void CheckTrajectory(const CliOptions& options, const std::set<std::string_view>&) {
    if (options.Chronographs.size() > 1)
        throw UsageProblem(Translate("CommandLine", "trajectory bere nejvýše jednu sérii --chrono"));
}

void CheckBc(const CliOptions& options, const std::set<std::string_view>&) {
    const bool file = !options.InputFile.empty();
    if (file == (options.Near.has_value() || options.Far.has_value()) ||
        options.Near.has_value() != options.Far.has_value())
        throw UsageProblem(
            Translate("CommandLine", "bc potřebuje buď soubor chronografu, nebo obě volby --near a --far"));
}

} // namespace ferolka::cli

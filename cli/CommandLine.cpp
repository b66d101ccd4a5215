#include "cli/CommandLine.h"

#include <array>
#include <charconv>
#include <set>
#include <string>
#include <string_view>

#include "engine/InputFields.h"
#include "engine/ShotLanes.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"

namespace ferolka::cli {

namespace {

struct SubcommandRule {
    std::string_view Name;
    CliCommand Command;
    int MinFiles; // parameter files on the line
    int MaxFiles;
};

constexpr std::array<SubcommandRule, 9> Subcommands = {{
    {"run", CliCommand::Run, 1, 1},
    {"params", CliCommand::Params, 1, 1},
    {"sweep", CliCommand::Sweep, 1, 1},
    {"solve", CliCommand::Solve, 1, 1},
    {"spread", CliCommand::Spread, 1, 1},
    {"compare", CliCommand::Compare, 2, 4},
    {"chrono", CliCommand::Chrono, 1, 1},
    {"calibrate", CliCommand::Calibrate, 1, 1},
    {"pellets", CliCommand::Pellets, 0, 0},
}};

constexpr unsigned Bit(CliCommand command) {
    return 1u << static_cast<unsigned>(command);
}
// The commands that load a gun.
constexpr unsigned GunCommands = Bit(CliCommand::Run) | Bit(CliCommand::Params) | Bit(CliCommand::Sweep) |
                                 Bit(CliCommand::Solve) | Bit(CliCommand::Spread) | Bit(CliCommand::Compare) |
                                 Bit(CliCommand::Calibrate);

// A usage error of a text in the user's language with its values filled in.
UsageError Problem(std::string_view text, std::initializer_list<std::string_view> values = {}) {
    return UsageError(FillIn(text, values));
}

UsageError TwiceGiven(std::string_view option, std::string_view input) {
    return Problem(Translate("CommandLine", "volba „%1“: parametr „%2“ je zadán dvakrát"), {option, input});
}

// What a value-taking option is missing when none is given.
enum class ValueKind { None, FileName, Value };

using OptionSetter = void (*)(CliOptions& options, std::string_view name, std::string_view value);

struct OptionRule {
    std::string_view Name;
    unsigned Commands; // Bit() of each subcommand that takes it
    ValueKind Kind;
    bool Repeatable;
    OptionSetter Set;
};

std::filesystem::path PathOf(std::string_view value) {
    return std::filesystem::path(std::string(value));
}

// A number of a command-line value: point notation, as the report file writes numbers.
double NumberOf(std::string_view text, std::string_view option) {
    const NumberReading reading = ReadNumber(text, '.');
    if (!reading.Ok()) throw Problem(Translate("CommandLine", "volba „%1“: „%2“ není číslo"), {option, text});
    return reading.Value;
}

// A whole number from min to max, digits only.
long long WholeNumberOf(std::string_view text, std::string_view option, long long min, long long max) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || text[0] == '-' ||
        value < min || value > max)
        throw Problem(Translate("CommandLine", "volba „%1“: „%2“ není celé číslo od %3 do %4"),
                      {option, text, std::to_string(min), std::to_string(max)});
    return value;
}

// NAME=REST, split at the first '='.
std::pair<std::string_view, std::string_view> SplitAssignment(std::string_view value, std::string_view option,
                                                              std::string_view form) {
    const size_t equals = value.find('=');
    if (equals == std::string_view::npos)
        throw Problem(Translate("CommandLine", "volba „%1“ čeká %2, ne „%3“"), {option, form, value});
    return {value.substr(0, equals), value.substr(equals + 1)};
}

std::vector<std::string_view> SplitColons(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t begin = 0;
    for (size_t colon; (colon = text.find(':', begin)) != std::string_view::npos; begin = colon + 1)
        parts.push_back(text.substr(begin, colon - begin));
    parts.push_back(text.substr(begin));
    return parts;
}

void SetCsv(CliOptions& o, std::string_view, std::string_view value) {
    o.CsvFile = PathOf(value);
}
void SetReport(CliOptions& o, std::string_view, std::string_view value) {
    o.ReportFile = PathOf(value);
}
void SetPlot(CliOptions& o, std::string_view, std::string_view value) {
    o.PlotFile = PathOf(value);
}
void SetDetails(CliOptions& o, std::string_view, std::string_view) {
    o.Details = true;
}

void SetOverride(CliOptions& o, std::string_view name, std::string_view value) {
    const auto [field, text] = SplitAssignment(value, name, Translate("CommandLine", "NÁZEV=HODNOTA"));
    o.Overrides.push_back({ParseInputName(field, name, true), std::string(text)});
}

void SetVary(CliOptions& o, std::string_view name, std::string_view value) {
    const std::string_view form =
        Translate("CommandLine", "NÁZEV=OD:DO:POČET (sweep) nebo NÁZEV=OD:DO (solve)");
    const auto [field, range] = SplitAssignment(value, name, form);
    const std::vector<std::string_view> parts = SplitColons(range);
    if (parts.size() < 2 || parts.size() > 3)
        throw Problem(Translate("CommandLine", "volba „%1“ čeká %2, ne „%3“"), {name, form, value});
    VaryRange vary;
    vary.Field = ParseInputName(field, name, false);
    vary.From = NumberOf(parts[0], name);
    vary.To = NumberOf(parts[1], name);
    if (parts.size() == 3) vary.Count = static_cast<int>(WholeNumberOf(parts[2], name, 2, MaxBatchShots));
    for (const VaryRange& other : o.Vary)
        if (other.Field == vary.Field) throw TwiceGiven(name, field);
    o.Vary.push_back(vary);
}

void SetJobs(CliOptions& o, std::string_view name, std::string_view value) {
    o.Jobs = static_cast<int>(WholeNumberOf(value, name, 1, 1024));
}

void SetLanes(CliOptions& o, std::string_view name, std::string_view value) {
    o.Lanes = static_cast<int>(WholeNumberOf(value, name, 1, MaxShotsInFlight));
}

ShotQuantity QuantityOf(std::string_view text, std::string_view option, bool allowEfficiency) {
    if (text == "velocity") return ShotQuantity::Velocity;
    if (text == "energy") return ShotQuantity::Energy;
    if (allowEfficiency && text == "efficiency") return ShotQuantity::Efficiency;
    throw Problem(
        allowEfficiency
            ? Translate("CommandLine", "volba „%1“: neznámá veličina „%2“ (velocity, energy nebo efficiency)")
            : Translate("CommandLine", "volba „%1“: neznámá veličina „%2“ (velocity nebo energy)"),
        {option, text});
}

void SetGoal(CliOptions& o, SolveGoal goal) {
    if (o.Goal)
        throw Problem(
            Translate("CommandLine", "zadejte jen jednu z voleb „--target“ a „--maximize“, jednou"));
    o.Goal = goal;
}

void SetTarget(CliOptions& o, std::string_view name, std::string_view value) {
    const auto [quantity, target] =
        SplitAssignment(value, name, Translate("CommandLine", "energy=J nebo velocity=M/S"));
    SetGoal(o, {false, QuantityOf(quantity, name, false), NumberOf(target, name)});
}

void SetMaximize(CliOptions& o, std::string_view name, std::string_view value) {
    SetGoal(o, {true, QuantityOf(value, name, true), 0});
}

void SetShots(CliOptions& o, std::string_view name, std::string_view value) {
    o.Shots = static_cast<int>(WholeNumberOf(value, name, 1, MaxBatchShots));
}

void SetScatter(CliOptions& o, std::string_view name, std::string_view value) {
    const auto [field, percent] = SplitAssignment(value, name, Translate("CommandLine", "NÁZEV=PROCENTA"));
    InputScatter scatter{ParseInputName(field, name, false), NumberOf(percent, name)};
    if (!(scatter.Percent >= 0))
        throw Problem(Translate("CommandLine", "volba „%1“: směrodatná odchylka nesmí být záporná"), {name});
    for (const InputScatter& other : o.Scatter)
        if (other.Field == scatter.Field) throw TwiceGiven(name, field);
    o.Scatter.push_back(scatter);
}

void SetSeed(CliOptions& o, std::string_view name, std::string_view value) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
    if (error != std::errc() || end != value.data() + value.size() || value.empty())
        throw Problem(Translate("CommandLine", "volba „%1“: „%2“ není celé nezáporné číslo"), {name, value});
    o.Seed = seed;
}

void SetPlotX(CliOptions& o, std::string_view name, std::string_view value) {
    o.PlotX = static_cast<int>(WholeNumberOf(value, name, 0, 1));
}

void SetPlotY(CliOptions& o, std::string_view name, std::string_view value) {
    o.PlotY = static_cast<int>(WholeNumberOf(value, name, 0, 5));
}

// A pellet mass in grams: a positive number with the point.
double MassOf(std::string_view text, std::string_view option) {
    const double grams = NumberOf(text, option);
    if (!(grams > 0))
        throw Problem(Translate("CommandLine", "volba „%1“: hmotnost střely musí být kladná"), {option});
    return grams;
}

void SetPelletMass(CliOptions& o, std::string_view name, std::string_view value) {
    o.PelletMassG = MassOf(value, name);
}

// FILE or FILE@GRAMS: the mass after the last '@'.
void SetChronograph(CliOptions& o, std::string_view name, std::string_view value) {
    ChronographFileOption string;
    const size_t at = value.rfind('@');
    string.File = PathOf(value.substr(0, at));
    if (at != std::string_view::npos) string.PelletMassG = MassOf(value.substr(at + 1), name);
    if (string.File.empty())
        throw Problem(Translate("CommandLine", "volba „%1“ potřebuje název souboru"), {name});
    o.Chronographs.push_back(std::move(string));
}

void SetFit(CliOptions& o, std::string_view name, std::string_view value) {
    const int field = ParseInputName(value, name, false);
    if (field == FindInputField("PelletMassG"))
        throw Problem(
            Translate("CommandLine",
                      "volba „%1“: hmotnost střely se nehledá, dává ji každá série (--chrono SOUBOR@GRAMY)"),
            {name});
    for (int other : o.Fit)
        if (other == field) throw TwiceGiven(name, value);
    o.Fit.push_back(field);
}

void SetCalibre(CliOptions& o, std::string_view name, std::string_view value) {
    const double calibre = NumberOf(value, name);
    if (!(calibre > 0)) throw Problem(Translate("CommandLine", "volba „%1“: ráže musí být kladná"), {name});
    o.CalibreMm = calibre;
}

constexpr unsigned RunSweep = Bit(CliCommand::Run) | Bit(CliCommand::Sweep);
constexpr unsigned SweepCompare = Bit(CliCommand::Sweep) | Bit(CliCommand::Compare);

constexpr std::array<OptionRule, 19> Options = {{
    {"--csv", RunSweep, ValueKind::FileName, false, &SetCsv},
    {"--report", Bit(CliCommand::Run) | Bit(CliCommand::Calibrate), ValueKind::FileName, false, &SetReport},
    {"--plot", Bit(CliCommand::Run) | SweepCompare | Bit(CliCommand::Chrono), ValueKind::FileName, false,
     &SetPlot},
    {"--set", GunCommands, ValueKind::Value, true, &SetOverride},
    {"--details", Bit(CliCommand::Run), ValueKind::None, false, &SetDetails},
    {"--vary", Bit(CliCommand::Sweep) | Bit(CliCommand::Solve), ValueKind::Value, true, &SetVary},
    {"--jobs", Bit(CliCommand::Sweep), ValueKind::Value, false, &SetJobs},
    {"--lanes", Bit(CliCommand::Sweep) | Bit(CliCommand::Spread), ValueKind::Value, false, &SetLanes},
    {"--target", Bit(CliCommand::Solve), ValueKind::Value, false, &SetTarget},
    {"--maximize", Bit(CliCommand::Solve), ValueKind::Value, false, &SetMaximize},
    {"--shots", Bit(CliCommand::Spread), ValueKind::Value, false, &SetShots},
    {"--sd", Bit(CliCommand::Spread), ValueKind::Value, true, &SetScatter},
    {"--seed", Bit(CliCommand::Spread), ValueKind::Value, false, &SetSeed},
    {"--x", Bit(CliCommand::Run) | Bit(CliCommand::Compare), ValueKind::Value, false, &SetPlotX},
    {"--y", Bit(CliCommand::Run) | Bit(CliCommand::Compare), ValueKind::Value, false, &SetPlotY},
    {"--pellet-mass", Bit(CliCommand::Chrono), ValueKind::Value, false, &SetPelletMass},
    {"--chrono", Bit(CliCommand::Calibrate), ValueKind::FileName, true, &SetChronograph},
    {"--fit", Bit(CliCommand::Calibrate), ValueKind::Value, true, &SetFit},
    {"--calibre", Bit(CliCommand::Pellets), ValueKind::Value, false, &SetCalibre},
}};

bool IsHelp(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

// The rules between options that no single option can check.
void CheckCombination(const CliOptions& o, const std::set<std::string_view>& given) {
    switch (o.Command) {
    case CliCommand::Sweep: {
        if (o.Vary.empty() || o.Vary.size() > 2)
            throw Problem(Translate("CommandLine", "příkaz „sweep“ potřebuje jednu nebo dvě volby „--vary“"));
        long long shots = 1;
        for (const VaryRange& vary : o.Vary) {
            if (vary.Count == 0)
                throw Problem(
                    Translate("CommandLine", "volba „--vary“ příkazu „sweep“ čeká NÁZEV=OD:DO:POČET"));
            shots *= vary.Count;
        }
        if (shots > MaxBatchShots)
            throw Problem(Translate("CommandLine", "příliš mnoho výstřelů (nejvýše %1)"),
                          {std::to_string(MaxBatchShots)});
        break;
    }
    case CliCommand::Solve:
        if (o.Vary.size() != 1)
            throw Problem(Translate("CommandLine", "příkaz „solve“ potřebuje právě jednu volbu „--vary“"));
        if (o.Vary[0].Count != 0)
            throw Problem(Translate("CommandLine", "volba „--vary“ příkazu „solve“ čeká NÁZEV=OD:DO"));
        if (!(o.Vary[0].From < o.Vary[0].To) && !(o.Vary[0].From > o.Vary[0].To))
            throw Problem(Translate("CommandLine", "volba „--vary“: meze intervalu musí být různé"));
        if (!o.Goal)
            throw Problem(
                Translate("CommandLine", "příkaz „solve“ potřebuje volbu „--target“ nebo „--maximize“"));
        break;
    case CliCommand::Spread:
        if (o.Shots == 0)
            throw Problem(Translate("CommandLine", "příkaz „spread“ potřebuje volbu „--shots“"));
        if (o.Scatter.empty())
            throw Problem(Translate("CommandLine", "příkaz „spread“ potřebuje aspoň jednu volbu „--sd“"));
        break;
    case CliCommand::Calibrate:
        if (o.Chronographs.empty())
            throw Problem(
                Translate("CommandLine", "příkaz „calibrate“ potřebuje aspoň jednu volbu „--chrono“"));
        if (o.Fit.empty())
            throw Problem(
                Translate("CommandLine", "příkaz „calibrate“ potřebuje jednu nebo dvě volby „--fit“"));
        if (o.Fit.size() > 2)
            throw Problem(
                Translate("CommandLine", "příkaz „calibrate“ hledá nejvýše dva parametry („--fit“)"));
        break;
    case CliCommand::Run:
    case CliCommand::Compare:
        if ((given.count("--x") || given.count("--y")) && !o.PlotFile)
            throw Problem(Translate("CommandLine", "volby „--x“ a „--y“ platí jen s volbou „--plot“"));
        if (o.PlotX == 1 && o.PlotY >= 1 && o.PlotY <= 3)
            throw Problem(Translate(
                "CommandLine", "dráhu střely nelze vykreslit proti dráze střely, rychlosti ani dráze pístu"));
        break;
    default:
        break;
    }
}

} // namespace

int ParseInputName(std::string_view name, std::string_view option, bool allowName) {
    const int field = FindInputField(name);
    if (field >= 0) return field;
    if (allowName && name == "WeaponName") return WeaponNameField;
    throw Problem(Translate("CommandLine", "volba „%1“: neznámý parametr „%2“ (názvy vypíše --help)"),
                  {option, name});
}

CliOptions ParseCommandLine(const std::vector<std::string>& arguments) {
    CliOptions options;
    for (const std::string& argument : arguments)
        if (IsHelp(argument)) return options;

    if (arguments.empty()) throw Problem(Translate("CommandLine", "chybí příkaz"));
    const SubcommandRule* rule = nullptr;
    for (const SubcommandRule& candidate : Subcommands)
        if (candidate.Name == arguments[0]) rule = &candidate;
    if (!rule) throw Problem(Translate("CommandLine", "neznámý příkaz „%1“"), {arguments[0]});
    options.Command = rule->Command;

    int files = 0;
    std::set<std::string_view> given;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument.starts_with("--")) {
            const size_t equals = argument.find('=');
            const std::string_view name = argument.substr(0, equals);
            const OptionRule* option = nullptr;
            for (const OptionRule& candidate : Options)
                if ((candidate.Commands & Bit(rule->Command)) && candidate.Name == name) option = &candidate;
            if (!option)
                throw Problem(Translate("CommandLine", "neznámá volba „%1“ příkazu „%2“"),
                              {name, rule->Name});
            if (!option->Repeatable && given.count(option->Name))
                throw Problem(Translate("CommandLine", "volba „%1“ je zadána dvakrát"), {name});
            given.insert(option->Name);

            std::string value;
            if (option->Kind == ValueKind::None) {
                if (equals != std::string_view::npos)
                    throw Problem(Translate("CommandLine", "volba „%1“ nemá hodnotu"), {name});
            } else {
                if (equals != std::string_view::npos) {
                    value = argument.substr(equals + 1);
                } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
                    value = arguments[++i];
                }
                if (value.empty())
                    throw Problem(option->Kind == ValueKind::FileName
                                      ? Translate("CommandLine", "volba „%1“ potřebuje název souboru")
                                      : Translate("CommandLine", "volba „%1“ potřebuje hodnotu"),
                                  {name});
            }
            option->Set(options, name, value);
        } else if (files < rule->MaxFiles && !argument.empty()) {
            std::filesystem::path file = std::filesystem::path(std::string(argument));
            if (files == 0) {
                options.InputFile = std::move(file);
            } else {
                options.OtherFiles.push_back(std::move(file));
            }
            ++files;
        } else {
            throw Problem(Translate("CommandLine", "nadbytečný argument „%1“"), {argument});
        }
    }
    if (files == 0 && rule->MinFiles > 0)
        throw Problem(rule->Command == CliCommand::Chrono
                          ? Translate("CommandLine", "chybí SOUBOR chronografu")
                          : Translate("CommandLine", "chybí SOUBOR s parametry"));
    if (files < rule->MinFiles)
        throw Problem(Translate("CommandLine", "příkaz „%1“ potřebuje aspoň dva soubory"), {rule->Name});
    CheckCombination(options, given);
    return options;
}

namespace {

// The chronograph commands, listed in the help after the usage lines above. Those lines are
// shown after every usage error and stay as scripts have seen them.
constexpr const char* ChronographUsageLines = TextToTranslate(
    "Help", "  ferolka-cli chrono CHRONOGRAF [--pellet-mass GRAMY] [--plot OBRÁZEK.png]\n"
            "  ferolka-cli calibrate SOUBOR --chrono CHRONOGRAF[@GRAMY] [--chrono ...]\n"
            "                        --fit NÁZEV [--fit NÁZEV2] [--report VÝSTUP] [--set ...]\n"
            "  (chrono nenačítá zbraň a --set nebere.)\n");

// The catalogue's command, listed in the help after the chronograph's.
constexpr const char* PelletUsageLines =
    TextToTranslate("Help", "  ferolka-cli pellets [--calibre MM]\n"
                            "  (pellets nenačítá zbraň a --set nebere.)\n");

constexpr const char* UsageLines = TextToTranslate(
    "Help", "Použití:\n"
            "  ferolka-cli run SOUBOR [--csv VÝSTUP] [--report VÝSTUP] [--details]\n"
            "                  [--plot OBRÁZEK.png [--x 0|1] [--y 0..5]]\n"
            "  ferolka-cli params SOUBOR\n"
            "  ferolka-cli sweep SOUBOR --vary NÁZEV=OD:DO:POČET [--vary ...] [--csv VÝSTUP]\n"
            "                    [--plot OBRÁZEK.png] [--jobs N]\n"
            "  ferolka-cli solve SOUBOR --vary NÁZEV=OD:DO\n"
            "                    (--target energy=J | --target velocity=M/S | --maximize VELIČINA)\n"
            "  ferolka-cli spread SOUBOR --shots N --sd NÁZEV=PROCENTA [--sd ...] [--seed S]\n"
            "  ferolka-cli compare A B [C D] [--plot OBRÁZEK.png [--x 0|1] [--y 0..5]]\n"
            "  Každý příkaz bere také --set NÁZEV=HODNOTA (i opakovaně).\n"
            "  ferolka-cli --help\n");

} // namespace

std::string UsageText() {
    return std::string(Translate("Help", UsageLines));
}

std::string HelpText() {
    return std::string(Translate("Help", "ferolka-cli: vnitřní balistika vzduchovky bez oken.\n"
                                         "\n")) +
           UsageText() + std::string(Translate("Help", ChronographUsageLines)) +
           std::string(Translate("Help", PelletUsageLines)) +
           std::string(Translate(
               "Help",
               "\n"
               "SOUBOR je zpráva uložená tlačítkem „Ulož“ (nebo jiný soubor s parametry), načtená\n"
               "stejně jako tlačítkem „Načti“.\n"
               "\n"
               "Příkazy:\n"
               "  run     Načte parametry ze SOUBORU, provede výpočet a vypíše sedm řádků výsledku\n"
               "          (jako v okně výpočtu) na standardní výstup v UTF-8.\n"
               "    --csv VÝSTUP     Zapíše průběhy výstřelu, kroky 0 až počet kroků, jako CSV s hlavičkou\n"
               "                     step,time_ms,pellet_travel_mm,pellet_velocity_m_s,piston_travel_mm,\n"
               "                     piston_velocity_m_s,pressure_MPa,temperature_K\n"
               "                     (čísla v nejkratším tvaru, který se přečte zpět jako totéž číslo).\n"
               "    --report VÝSTUP  Zapíše zprávu, jakou by po tomto výpočtu uložilo tlačítko „Ulož“\n"
               "                     (název a parametry tak, jak byly načteny).\n"
               "    --details        Za sedm řádků přidá čas opuštění hlavně, uvolněnou energii pružiny\n"
               "                     (0,5 × (min. + max. síla) × zdvih), účinnost, nejvyšší teplotu vzduchu\n"
               "                     ve °C s varováním před dieselováním nad 442 °C a rychlost pístu\n"
               "                     ve chvíli, kdy střela opouští hlaveň.\n"
               "    --plot OBRÁZEK.png  Graf výstřelu 426 × 258 bodů (PNG) přesně tak, jak jej po tomto "
               "výpočtu\n"
               "                     ukáže okno výpočtu s vybranými osami --x a --y (viz compare); popisky\n"
               "                     s desetinným oddělovačem prostředí jako v okně.\n"
               "  params  Vypíše 17 textů, které by „Načti“ vložilo do polí: název zbraně a šestnáct\n"
               "          parametrů, jeden na řádek, s desetinnou tečkou.\n"
               "  sweep   Výstřely na mřížce hodnot jednoho nebo dvou parametrů, souběžně na všech jádrech.\n"
               "          Vypíše tabulku; výstřel ukončený hlášením má hlášení místo výsledků a mřížka\n"
               "          pokračuje.\n"
               "    --vary NÁZEV=OD:DO:POČET  POČET hodnot rovnoměrně od OD do DO včetně (nejvýše dvakrát).\n"
               "    --csv VÝSTUP     Tabulka jako CSV: měněné hodnoty, max_pressure_MPa,\n"
               "                     max_piston_velocity_m_s, max_temperature_K, muzzle_velocity_m_s,\n"
               "                     muzzle_energy_J, steps, barrel_time_ms, efficiency_pct, message.\n"
               "    --plot OBRÁZEK.png  Rychlost střely podle měněného parametru, u dvou parametrů\n"
               "                     barevná mapa energie střely se stupnicí.\n"
               "    --jobs N         Počet souběžných výpočtů (výchozí: počet jader).\n"
               "    --lanes N        Počet výstřelů, které každý výpočet počítá naráz ve vektorových\n"
               "                     jednotkách procesoru, 1 až 32 (1: jeden po druhém; výchozí: nejlepší\n"
               "                     počet pro tento procesor). Výsledky jsou tytéž do posledního bitu.\n"
               "  solve   Najde hodnotu parametru v intervalu OD až DO: s --target tu, při které střela\n"
               "          dosáhne zadané energie (J) nebo rychlosti (m/s) (půlením intervalu; v krajních\n"
               "          hodnotách musí být výsledek na opačných stranách cíle), s --maximize tu, při\n"
               "          které je největší rychlost, energie nebo účinnost (hrubá mřížka a zlatý řez).\n"
               "          Vypíše hodnotu a sedm řádků výsledku výstřelu s ní.\n"
               "  spread  Série N výstřelů s náhodně rozptýlenými parametry (normální rozdělení,\n"
               "          směrodatná odchylka v procentech hodnoty). Vypíše průměr, směrodatnou odchylku\n"
               "          a rozptyl (max. − min.) rychlosti a energie jako chronograf a podíl výstřelů\n"
               "          nad 16 J.\n"
               "    --seed S         Počáteční hodnota generátoru; bez ní se zvolí a vypíše.\n"
               "    --lanes N        Jako u sweep.\n"
               "  compare Porovná dvě až čtyři zbraně: parametry a výsledky vedle sebe s rozdíly proti A.\n"
               "    --plot OBRÁZEK.png  Průběhy všech výstřelů v jednom grafu (červená A, modrá B,\n"
               "                     černá C, zelená D).\n"
               "    --x 0|1          Osa X: 0 čas [ms], 1 dráha střely [mm] (výchozí 0).\n"
               "    --y 0..5         Osa Y: 0 rychlost střely, 1 dráha střely, 2 rychlost pístu,\n"
               "                     3 dráha pístu, 4 tlak ve válci, 5 teplota (výchozí 0).\n"
               "  chrono  Načte sérii výstřelů změřenou chronografem a vypíše počet výstřelů, formát\n"
               "          a jednotku souboru a tabulku jako spread: průměr, směrodatnou odchylku výběru,\n"
               "          rozptyl (ES), nejnižší a nejvyšší rychlost v m/s, a je-li známa hmotnost střely,\n"
               "          totéž pro energii. Formát se pozná z obsahu: export Garmin Xero C1 (CSV, FPS nebo\n"
               "          MPS), report série LabRadar (CSV, fps nebo m/s, grain nebo gram) nebo prostý\n"
               "          seznam, jedna rychlost na řádek s jednotkou m/s, fps nebo ft/s (bez ní m/s),\n"
               "          s desetinnou tečkou nebo čárkou; prázdné řádky a řádky s # na začátku se\n"
               "          přeskočí. Souhrny, které soubor uvádí, se nepoužijí: vše se počítá z výstřelů.\n"
               "    --pellet-mass GRAMY  Hmotnost střely v gramech; přednost má před hmotností ze souboru.\n"
               "    --plot OBRÁZEK.png  Rychlosti výstřelů v pořadí s průměrem a pásem ± směrodatná\n"
               "                     odchylka, vedle histogram rychlostí.\n"
               "  calibrate Najde hodnoty jednoho nebo dvou parametrů zbraně, při kterých model nejlépe\n"
               "          (nejmenší součet čtverců odchylek) dává průměrné rychlosti naměřených sérií,\n"
               "          každé s její hmotností střely (PelletMassG). Rozsah hledání si najde sám;\n"
               "          hodnoty, při kterých výstřel skončí hlášením, přeskočí. Vypíše každý parametr\n"
               "          jako NÁZEV = HODNOTA (hodnotu, která v --set dá tentýž výstřel) a pro každou\n"
               "          sérii hmotnost střely, počet výstřelů, naměřený průměr ± sm. odchylku, rychlost\n"
               "          podle modelu a rozdíl v m/s a v %.\n"
               "    --chrono CHRONOGRAF[@GRAMY]  Série z chronografu (i opakovaně). Hmotnost střely\n"
               "                     je za @, jinak ze souboru; když ji soubor neuvádí, je to chyba.\n"
               "    --fit NÁZEV      Hledaný parametr (jeden z názvů u --set kromě PelletMassG), nejvýše\n"
               "                     dvakrát; dva parametry potřebují série aspoň dvou různých hmotností.\n"
               "    --report VÝSTUP  Zapíše zbraň s nalezenými hodnotami jako zprávu tlačítka „Ulož“.\n")) +
           std::string(Translate(
               "Help",
               "  pellets Vypíše katalog střel: název, ráži, hmotnost v gramech a grainech, BC se zákonem\n"
               "          odporu (G1 nebo const), uvádí-li jej zdroj, a zdroj údajů. Katalog dodaný\n"
               "          s programem (share/ferolka/pellets.csv) doplňují střely ze souboru uživatele\n"
               "          $XDG_DATA_HOME/ferolka/pellets.csv (výchozí ~/.local/share/ferolka/pellets.csv);\n"
               "          střela téhož názvu ze souboru uživatele má přednost. Řádek souboru:\n"
               "          name,calibre_mm,mass_g,bc,drag,source (s desetinnou tečkou). Chybné řádky\n"
               "          ohlásí s názvem souboru a číslem řádku na standardní chybový výstup (návratový\n"
               "          kód 1), ostatní střely vypíše.\n"
               "    --calibre MM     Jen střely této ráže v mm (s desetinnou tečkou).\n")) +
           std::string(Translate(
               "Help",
               "\n"
               "Všechny příkazy:\n"
               "  --set NÁZEV=HODNOTA  Po načtení nahradí jeden parametr, jako by byl napsán do pole\n"
               "                     (s desetinnou tečkou). NÁZEV je WeaponName nebo jeden z:\n"
               "                     CalibreMm, PelletMassG, BarrelLengthMm, BarrelResistance,\n"
               "                     StartPressureMPa, PistonMassKg, PistonDiameterMm, FrictionCoefficient,\n"
               "                     SealThicknessMm, SpringMassKg, MinSpringForceN, MaxSpringForceN,\n"
               "                     SpringStrokeMm, AdiabaticExponent, AtmosphericPressureMPa, TimeStepMs.\n"
               "                     Tytéž názvy berou --vary a --sd.\n"
               "\n"
               "Výstupní soubor se zapíše celý, nebo vůbec: při chybě zůstane původní soubor beze změny.\n"
               "\n"
               "Chybová hlášení (tatáž jako v oknech) jdou na standardní chybový výstup, s názvem souboru.\n"
               "Návratový kód: 0 úspěch, 1 chyba (hlášení), 2 chybné použití.\n"));
}

} // namespace ferolka::cli

#include "cli/CommandLine.h"

#include <array>
#include <string_view>

namespace ferolka::cli {

namespace {

struct SubcommandRule {
    std::string_view Name;
    CliCommand Command;
    bool TakesOutputs; // --csv and --report
};

constexpr std::array<SubcommandRule, 2> Subcommands = {{
    {"run", CliCommand::Run, true},
    {"params", CliCommand::Params, false},
}};

struct OutputOption {
    std::string_view Name;
    std::optional<std::filesystem::path> CliOptions::*Target;
};

constexpr std::array<OutputOption, 2> OutputOptions = {{
    {"--csv", &CliOptions::CsvFile},
    {"--report", &CliOptions::ReportFile},
}};

bool IsHelp(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

std::string Quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

} // namespace

CliOptions ParseCommandLine(const std::vector<std::string>& arguments) {
    CliOptions options;
    for (const std::string& argument : arguments)
        if (IsHelp(argument)) return options;

    if (arguments.empty()) throw UsageError("chybí příkaz");
    const SubcommandRule* rule = nullptr;
    for (const SubcommandRule& candidate : Subcommands)
        if (candidate.Name == arguments[0]) rule = &candidate;
    if (!rule) throw UsageError("neznámý příkaz " + Quoted(arguments[0]));
    options.Command = rule->Command;

    bool haveInput = false;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument.starts_with("--")) {
            const size_t equals = argument.find('=');
            const std::string_view name = argument.substr(0, equals);
            const OutputOption* option = nullptr;
            for (const OutputOption& candidate : OutputOptions)
                if (rule->TakesOutputs && candidate.Name == name) option = &candidate;
            if (!option) throw UsageError("neznámá volba " + Quoted(name) + " příkazu " + Quoted(rule->Name));

            std::string value;
            if (equals != std::string_view::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
                value = arguments[++i];
            }
            if (value.empty()) throw UsageError("volba " + Quoted(name) + " potřebuje název souboru");
            auto& target = options.*(option->Target);
            if (target) throw UsageError("volba " + Quoted(name) + " je zadána dvakrát");
            target = std::filesystem::path(value);
        } else if (!haveInput && !argument.empty()) {
            options.InputFile = std::filesystem::path(std::string(argument));
            haveInput = true;
        } else {
            throw UsageError("nadbytečný argument " + Quoted(argument));
        }
    }
    if (!haveInput) throw UsageError("chybí SOUBOR s parametry");
    return options;
}

const char* UsageText() {
    return "Použití:\n"
           "  ferolka-cli run SOUBOR [--csv VÝSTUP] [--report VÝSTUP]\n"
           "  ferolka-cli params SOUBOR\n"
           "  ferolka-cli --help\n";
}

const char* HelpText() {
    return "ferolka-cli: vnitřní balistika vzduchovky bez oken.\n"
           "\n"
           "Použití:\n"
           "  ferolka-cli run SOUBOR [--csv VÝSTUP] [--report VÝSTUP]\n"
           "  ferolka-cli params SOUBOR\n"
           "  ferolka-cli --help\n"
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
           "  params  Vypíše 17 textů, které by „Načti“ vložilo do polí: název zbraně a šestnáct\n"
           "          parametrů, jeden na řádek, s desetinnou tečkou.\n"
           "\n"
           "Výstupní soubor se zapíše celý, nebo vůbec: při chybě zůstane původní soubor beze změny.\n"
           "\n"
           "Chybová hlášení (tatáž jako v oknech) jdou na standardní chybový výstup, s názvem souboru.\n"
           "Návratový kód: 0 úspěch, 1 chyba (hlášení), 2 chybné použití.\n";
}

} // namespace ferolka::cli

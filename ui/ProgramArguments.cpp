#include "ui/ProgramArguments.h"

#include "frontend/Translation.h"

namespace ferolka {

namespace {

// A usage text in the user's language (there is no Qt translator yet when these are shown).
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

ProgramArguments ParseProgramArguments(const QStringList& arguments) {
    ProgramArguments parsed;
    QStringList files;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && (argument == QLatin1String("--help") || argument == QLatin1String("-h")))
            return {ProgramArguments::Action::Help, {}, {}};
        if (!optionsEnded && argument == QLatin1String("--version"))
            return {ProgramArguments::Action::Version, {}, {}};
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.startsWith(QLatin1Char('-'))) {
            // Reported at the end, so that a later --help still answers.
            if (parsed.Problem.isEmpty())
                parsed.Problem = Text(Translate("ProgramArguments", "neznámá volba „%1“")).arg(argument);
        } else {
            files << argument;
        }
    }
    if (parsed.Problem.isEmpty() && files.size() > 1)
        parsed.Problem =
            Text(Translate("ProgramArguments", "zadejte nejvýše jeden soubor, ne %1")).arg(files.size());
    if (parsed.Problem.isEmpty() && files.size() == 1 && files.front().isEmpty())
        parsed.Problem = Text(Translate("ProgramArguments", "prázdný název souboru"));
    if (!parsed.Problem.isEmpty()) {
        parsed.What = ProgramArguments::Action::WrongUsage;
        return parsed;
    }
    if (!files.isEmpty()) parsed.ReportFile = files.front();
    return parsed;
}

QString ProgramUsage() {
    return Text(Translate("ProgramArguments",
                          "Použití:\n"
                          "  ferolka [SOUBOR]\n"
                          "  ferolka --help\n"
                          "  ferolka --version\n"
                          "\n"
                          "Spustí program Ferolka (vnitřní balistika vzduchovky). Se SOUBOREM otevře\n"
                          "okno výpočtu a načte do něj parametry ze zprávy SOUBOR stejně jako tlačítko\n"
                          "„Načti“, se stejnými hlášeními. Sešit ladění (SOUBOR.ferolka) otevře v okně\n"
                          "ladění stejně jako „Otevřít sešit…“.\n"
                          "\n"
                          "  -h, --help   Vypíše tuto nápovědu.\n"
                          "  --version    Vypíše verzi programu.\n"
                          "\n"
                          "Volby knihovny Qt (například -platform nebo -style) se předají Qt.\n"
                          "Výpočet bez oken dělá ferolka-cli.\n"));
}

QString ProgramVersion() {
    return QStringLiteral("ferolka " FEROLKA_VERSION "\n");
}

} // namespace ferolka

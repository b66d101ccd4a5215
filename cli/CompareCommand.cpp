#include "cli/CompareCommand.h"

#include <array>
#include <cstdio>
#include <memory>

#include "cli/ExitCodes.h"
#include "cli/LoadedGun.h"
#include "cli/OutputFile.h"
#include "cli/PlotPictures.h"
#include "cli/TextTable.h"
#include "engine/Calculation.h"
#include "engine/InputFields.h"
#include "frontend/CommandBoundary.h"
#include "frontend/InputLabels.h"
#include "frontend/MessageCatalogue.h"
#include "platform/NumberText.h"

namespace ferolka::cli {

namespace {

struct ResultRow {
    const char* Label; // Czech
    int Decimals;
    double (*Value)(const ComparedGun&);
};

const ResultRow ResultRows[] = {
    {TextToTranslate("CompareCommand", "Počet kroků"), 0,
     [](const ComparedGun& g) { return static_cast<double>(g.StepCount); }},
    {TextToTranslate("CompareCommand", "Maximální tlak [MPa]"), 2,
     [](const ComparedGun& g) { return g.Summary.MaxPressure; }},
    {TextToTranslate("CompareCommand", "Max. rychlost pístu [m/s]"), 2,
     [](const ComparedGun& g) { return g.Summary.MaxPistonVelocity; }},
    {TextToTranslate("CompareCommand", "Max. teplota [K]"), 2,
     [](const ComparedGun& g) { return g.Summary.MaxTemperature; }},
    {TextToTranslate("CompareCommand", "Rychlost střely [m/s]"), 2,
     [](const ComparedGun& g) { return g.MuzzleVelocity; }},
    {TextToTranslate("CompareCommand", "Energie střely [J]"), 2,
     [](const ComparedGun& g) { return g.Summary.MuzzleEnergy; }},
    {TextToTranslate("CompareCommand", "Čas opuštění hlavně [ms]"), 3,
     [](const ComparedGun& g) { return g.Details.BarrelTimeMs; }},
    {TextToTranslate("CompareCommand", "Energie pružiny [J]"), 2,
     [](const ComparedGun& g) { return g.Details.SpringEnergyJ; }},
    {TextToTranslate("CompareCommand", "Účinnost [%]"), 2,
     [](const ComparedGun& g) { return g.Details.EfficiencyPct; }},
    {TextToTranslate("CompareCommand", "Rychlost pístu při výletu [m/s]"), 2,
     [](const ComparedGun& g) { return g.Details.ExitPistonVelocity; }},
};

// A difference with its sign; empty when there is none at the shown precision.
std::string Difference(double difference, int decimals) {
    const std::string text = FormatFixed(difference, 0, decimals);
    if (text.find_first_not_of("-0.") == std::string::npos) return "";
    return difference > 0 ? "+" + text : text;
}

std::string GeneralDifference(double difference) {
    if (difference == 0) return "";
    const std::string text = FloatToStr(difference, '.');
    return difference > 0 ? "+" + text : text;
}

} // namespace

std::string CompareTable(const std::vector<ComparedGun>& guns) {
    std::string text;
    for (const ComparedGun& gun : guns)
        text += " " + gun.Label + ": " + gun.File + "\n";
    text += "\n";

    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header = {""};
    for (size_t g = 0; g < guns.size(); ++g) {
        header.push_back(guns[g].Label);
        if (g > 0) header.push_back(guns[g].Label + "−A");
    }
    rows.push_back(header);

    std::vector<std::string> names = {std::string(Translate("CompareCommand", " Zbraň"))};
    for (size_t g = 0; g < guns.size(); ++g) {
        const std::string& name = guns[g].Loaded.Name;
        const size_t begin = name.find_first_not_of(' ');
        names.push_back(
            begin == std::string::npos ? "" : name.substr(begin, name.find_last_not_of(' ') + 1 - begin));
        if (g > 0) names.push_back("");
    }
    rows.push_back(names);

    const auto inputOf = [](const ComparedGun& gun, int field) {
        return ReadNumber(gun.Loaded.Fields[field], '.').Value; // loaded fields are numbers
    };
    for (int field = 0; field < InputFieldCount; ++field) {
        std::vector<std::string> row = {" " + std::string(InputLabel(field))};
        for (size_t g = 0; g < guns.size(); ++g) {
            row.push_back(FloatToStr(inputOf(guns[g], field), '.'));
            if (g > 0) row.push_back(GeneralDifference(inputOf(guns[g], field) - inputOf(guns[0], field)));
        }
        rows.push_back(row);
    }
    rows.push_back({});

    for (const ResultRow& result : ResultRows) {
        std::vector<std::string> row = {" " + std::string(Translate("CompareCommand", result.Label))};
        for (size_t g = 0; g < guns.size(); ++g) {
            const ComparedGun& gun = guns[g];
            row.push_back(gun.Completed() ? FormatFixed(result.Value(gun), 0, result.Decimals) : "–");
            if (g == 0) continue;
            if (!gun.Completed() || !guns[0].Completed()) {
                row.push_back("");
            } else {
                row.push_back(Difference(result.Value(gun) - result.Value(guns[0]), result.Decimals));
            }
        }
        rows.push_back(row);
    }

    std::vector<bool> left(header.size(), false);
    left[0] = true;
    text += FormatTable(rows, left);
    for (const ComparedGun& gun : guns)
        if (!gun.Completed()) text += " " + gun.Label + ": " + OutcomeText(gun.Outcome) + "\n";
    return text;
}

int ExecuteCompare(const CliOptions& options, CliPresenter& presenter) {
    std::vector<std::filesystem::path> files = {options.InputFile};
    files.insert(files.end(), options.OtherFiles.begin(), options.OtherFiles.end());
    std::vector<ComparedGun> guns(files.size());
    std::vector<std::unique_ptr<ShotHistory>> histories;
    auto parameters = std::make_unique<ModelParameters>();

    const bool loaded = RunHandler([&] {
        for (size_t g = 0; g < files.size(); ++g) {
            guns[g].Label = std::string(1, static_cast<char>('A' + g));
            guns[g].File = files[g].string();
            guns[g].Loaded = LoadGun(files[g], options.Overrides, presenter);
        }
    });
    if (!loaded) return ExitFailure;

    bool allCompleted = true;
    for (ComparedGun& gun : guns) {
        histories.push_back(std::make_unique<ShotHistory>());
        ShotHistory& history = *histories.back();
        gun.Outcome = Calculate(gun.Loaded.Fields, '.', *parameters, history, gun.Summary);
        if (gun.Completed()) {
            gun.StepCount = history.StepCount;
            gun.MuzzleVelocity = MuzzleVelocity(history);
            gun.Details = ComputeShotDetails(ConvertLoadedInputs(gun.Loaded), history, gun.Summary);
        } else {
            // The shot's message goes to standard error at once, as a single run shows it.
            presenter.SetFile(gun.File);
            presenter.ShowMessage(OutcomeText(gun.Outcome));
        }
        allCompleted = allCompleted && gun.Completed();
    }

    if (options.PlotFile) {
        std::vector<PlottedGun> plotted;
        for (size_t g = 0; g < guns.size(); ++g) {
            std::string name = guns[g].Loaded.Name;
            name.erase(0, name.find_first_not_of(' '));
            name.erase(name.find_last_not_of(' ') + 1);
            plotted.push_back({guns[g].Label, guns[g].File + (name.empty() ? "" : " (" + name + ")"),
                               guns[g].Completed() ? histories[g].get() : nullptr,
                               OutcomeText(guns[g].Outcome)});
        }
        const bool written = RunHandler([&] {
            const std::string png = Plots().ComparisonPng(plotted, options.PlotX, options.PlotY);
            WriteOutputFile(*options.PlotFile, png, presenter);
        });
        if (!written) return ExitFailure;
    }

    const std::string table = CompareTable(guns);
    std::fwrite(table.data(), 1, table.size(), stdout);
    return allCompleted ? ExitSuccess : ExitFailure;
}

} // namespace ferolka::cli

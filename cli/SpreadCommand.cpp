#include "cli/SpreadCommand.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "cli/ExitCodes.h"
#include "cli/LoadedGun.h"
#include "cli/ProgressBar.h"
#include "cli/TextTable.h"
#include "engine/InputFields.h"
#include "engine/ShotIntegrator.h"
#include "platform/HandlerBoundary.h"
#include "platform/NumberText.h"

namespace ferolka::cli {

double NormalSource::Uniform() {
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

double NormalSource::Next() {
    if (haveSpare_) {
        haveSpare_ = false;
        return spare_;
    }
    const double radius = std::sqrt(-2 * std::log(1 - Uniform())); // 1 - u lies in (0, 1]
    const double angle = 2 * 3.14159265358979323846 * Uniform();
    spare_ = radius * std::sin(angle);
    haveSpare_ = true;
    return radius * std::cos(angle);
}

BatchPlan SpreadPlan(const WeaponInputs& base, const std::vector<InputScatter>& scatter, int shots,
                     std::uint64_t seed) {
    BatchPlan plan;
    plan.Base = base;
    for (const InputScatter& input : scatter)
        plan.Fields.push_back(input.Field);
    plan.Values.reserve(static_cast<std::size_t>(shots) * scatter.size());
    NormalSource normal(seed);
    for (int shot = 0; shot < shots; ++shot)
        for (const InputScatter& input : scatter) {
            const double value = base.*InputFieldMembers[input.Field];
            plan.Values.push_back(value + value * (input.Percent / 100) * normal.Next());
        }
    return plan;
}

ChronographFigures Chronograph(const std::vector<double>& values) {
    ChronographFigures figures;
    figures.Count = static_cast<int>(values.size());
    if (values.empty()) return figures;
    double sum = 0;
    figures.Lowest = figures.Highest = values[0];
    for (double v : values) {
        sum += v;
        figures.Lowest = std::min(figures.Lowest, v);
        figures.Highest = std::max(figures.Highest, v);
    }
    figures.Mean = sum / figures.Count;
    if (figures.Count > 1) {
        double squares = 0;
        for (double v : values)
            squares += (v - figures.Mean) * (v - figures.Mean);
        figures.StandardDeviation = std::sqrt(squares / (figures.Count - 1));
    }
    return figures;
}

int ExecuteSpread(const CliOptions& options, CliPresenter& presenter) {
    std::string out;
    const bool finished = RunHandler([&] {
        const LoadedParameters loaded = LoadGun(options.InputFile, options.Overrides, presenter);
        const std::uint64_t seed = options.Seed ? *options.Seed : std::random_device()();
        const BatchPlan plan = SpreadPlan(ConvertLoadedInputs(loaded), options.Scatter, options.Shots, seed);

        ProgressBar bar(ProgressBar::StandardErrorIsTerminal());
        const std::vector<BatchShot> shots = RunShotBatch(
            plan, DefaultJobCount(), [&](std::size_t done, std::size_t total) { bar.Update(done, total); });
        bar.Finish();

        std::vector<double> velocities, energies;
        int overLimit = 0;
        std::map<std::string, int> messages;
        for (const BatchShot& shot : shots) {
            if (shot.Completed) {
                velocities.push_back(shot.MuzzleVelocity);
                energies.push_back(shot.Summary.MuzzleEnergy);
                if (shot.Summary.MuzzleEnergy > MaxPelletEnergy) ++overLimit;
            } else {
                ++messages[shot.Message];
                if (shot.Message == EnergyLimitText) ++overLimit;
            }
        }

        out = " Výstřelů: " + std::to_string(shots.size()) + ", k ústí doletělo " +
              std::to_string(velocities.size()) + " (semínko " + std::to_string(seed) + ")\n";
        const ChronographFigures v = Chronograph(velocities), e = Chronograph(energies);
        const auto row = [](const char* label, const ChronographFigures& f, int decimals) {
            if (f.Count == 0) return std::vector<std::string>{label, "–", "–", "–", "–", "–"};
            return std::vector<std::string>{label,
                                            FormatFixed(f.Mean, 0, decimals),
                                            f.Count > 1 ? FormatFixed(f.StandardDeviation, 0, decimals) : "–",
                                            FormatFixed(f.ExtremeSpread(), 0, decimals),
                                            FormatFixed(f.Lowest, 0, decimals),
                                            FormatFixed(f.Highest, 0, decimals)};
        };
        out += FormatTable({{"", "Průměr", "Sm. odchylka", "Rozptyl (ES)", "Nejnižší", "Nejvyšší"},
                            row(" Rychlost střely [m/s]", v, 2),
                            row(" Energie střely [J]", e, 3)},
                           {true});
        out += " Nad 16 J: " + std::to_string(overLimit) + " z " + std::to_string(shots.size()) + " (" +
               FormatFixed(100.0 * overLimit / static_cast<double>(shots.size()), 0, 1) + " %)\n";
        for (const auto& [message, count] : messages)
            out += " Ukončeno hlášením (" + std::to_string(count) + "×): " + message + "\n";
    });
    if (!finished) return ExitFailure;
    std::fwrite(out.data(), 1, out.size(), stdout);
    return ExitSuccess;
}

} // namespace ferolka::cli

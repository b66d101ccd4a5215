#include "cli/TrajectoryCommand.h"

#include <cstdio>
#include <memory>

#include "analysis/Atmosphere.h"
#include "analysis/Statistics.h"
#include "cli/ChronographFile.h"
#include "cli/ExitCodes.h"
#include "cli/LoadedGun.h"
#include "cli/OutputFile.h"
#include "cli/PlotPictures.h"
#include "cli/TextTable.h"
#include "engine/Calculation.h"
#include "engine/ShotLimits.h"
#include "files/DragTableReader.h"
#include "files/PelletCatalogue.h"
#include "frontend/CommandBoundary.h"
#include "frontend/MeasuredPellet.h"
#include "frontend/PelletTexts.h"
#include "frontend/TrajectoryTexts.h"
#include "frontend/Translation.h"
#include "platform/PathText.h"

namespace ferolka::cli {

namespace {

// The law --drag names; a table file is read into table, which the law then points into.
DragLaw LawOf(const std::string& name, DragTable& table) {
    if (name.empty()) return DragLaw::G1();
    if (const std::optional<DragLaw> law = StandardDragLaw(name)) return *law;
    DragTableReading reading = ReadDragTableFile(PathOfText(name));
    if (!reading.Ok()) ShowErrorAndAbort(DragTableText(reading, name));
    table = std::move(reading.Table);
    return DragLaw::Of(table);
}

std::string Text(std::string_view czech) {
    return std::string(Translate("MessageCatalogue", czech));
}

// The catalogue's pellet called name; the end of the command with a message naming it (after the
// catalogue's own problems, one of which may be that pellet's line) when there is none.
Pellet CataloguePellet(const std::string& name, CliPresenter& presenter) {
    const PelletCatalogue catalogue = LoadPelletCatalogue(PelletFilesOfThisProgram());
    for (const Pellet& pellet : catalogue.Pellets)
        if (pellet.Name == name) return pellet;
    for (const PelletProblem& problem : catalogue.Problems) {
        presenter.SetFile(problem.File);
        presenter.ShowMessage(PelletProblemText(problem));
    }
    presenter.SetSubject("trajectory");
    ShowErrorAndAbort(
        FillIn(Text(TextToTranslate("MessageCatalogue",
                                    "Katalog střel nemá střelu „%1“ (názvy vypíše příkaz pellets)")),
               {name}));
}

} // namespace

OptionsFlight FlightOfOptions(const CliOptions& options, std::string_view command, CliPresenter& presenter,
                              DragTable& table) {
    const std::optional<std::filesystem::path> gun =
        options.InputFile.empty() ? std::nullopt : std::optional(options.InputFile);
    OptionsFlight resolved;
    DragLaw law = LawOf(options.Drag, table);

    std::optional<double> velocity = options.VelocityMS, mass = options.MassG, bc = options.Bc;
    std::optional<Pellet> pellet;
    if (!options.PelletName.empty()) {
        pellet = CataloguePellet(options.PelletName, presenter);
        if (!mass) mass = pellet->MassG;
        if (!bc && pellet->Bc) {
            bc = pellet->Bc;
            if (options.Drag.empty()) law = FlightLaw(pellet->Law);
        }
    }
    if (!options.Chronographs.empty()) {
        const ChronographFileOption& chrono = options.Chronographs.front();
        const ChronographString string = ReadChronographString(chrono.File, options.Series, presenter);
        if (!velocity) velocity = Chronograph(string.Velocities).Mean;
        if (!mass && !gun) mass = chrono.PelletMassG ? chrono.PelletMassG : string.PelletMassG;
    }
    if (gun) {
        LoadedParameters loaded = LoadGun(*gun, options.Overrides, presenter);
        resolved.GunName = loaded.Name;
        // The gun shoots the pellet the flight is of.
        if (mass)
            loaded.Fields[1] = FieldTextOf(*mass);
        else
            mass = ConvertLoadedInputs(loaded, options).PelletMassG;
        if (!velocity) {
            auto parameters = NewShotParameters(options);
            auto history = std::make_unique<ShotHistory>();
            ShotSummary summary;
            Require(Calculate(loaded.Fields, '.', *parameters, *history, summary));
            velocity = MuzzleVelocity(*history);
        }
    }
    presenter.SetSubject(std::string(command));
    if (!velocity)
        ShowErrorAndAbort(Text(TextToTranslate("MessageCatalogue",
                                               "Chybí úsťová rychlost: zadejte --velocity M/S, --chrono "
                                               "CHRONOGRAF nebo zbraň SOUBOR, jejíž výstřel ji dá")));
    if (!mass)
        ShowErrorAndAbort(Text(TextToTranslate(
            "MessageCatalogue", "Chybí hmotnost střely: zadejte --mass GRAMY, zbraň SOUBOR nebo "
                                "--chrono se souborem, který ji uvádí")));
    if (!bc && pellet)
        ShowErrorAndAbort(FillIn(
            Text(TextToTranslate("MessageCatalogue", "Střela „%1“ nemá v katalogu balistický koeficient: "
                                                     "zadejte --bc BC (příkaz bc ho určí z rychlostí "
                                                     "naměřených ve dvou vzdálenostech)")),
            {pellet->Name}));
    if (!bc)
        ShowErrorAndAbort(Text(TextToTranslate(
            "MessageCatalogue", "Chybí balistický koeficient: zadejte --bc BC nebo --pellet NÁZEV střely "
                                "z katalogu, která ho má (příkaz bc ho určí z rychlostí naměřených ve "
                                "dvou vzdálenostech)")));
    TrajectoryRequest flight = options.Flight;
    flight.PelletMassG = *mass;
    flight.BallisticCoefficient = *bc;
    resolved.Inputs = FlightOf(flight, *velocity);
    resolved.Inputs.Law = law;
    resolved.Pellet = pellet;
    const std::string_view standard = StandardDragLawName(law);
    resolved.LawName =
        !standard.empty() ? std::string(standard) : TextOfPath(PathOfText(options.Drag).filename());
    resolved.Subject = pellet ? pellet->Name : gun ? TextOfPath(gun->filename()) : "";
    return resolved;
}

int ExecuteTrajectory(const CliOptions& options, CliPresenter& presenter) {
    std::string out;
    const bool finished = RunHandler([&] {
        DragTable table;
        const OptionsFlight resolved = FlightOfOptions(options, "trajectory", presenter, table);
        const TrajectoryInputs& inputs = resolved.Inputs;
        const TrajectoryRequest& flight = options.Flight;
        const TrajectoryResult result = ComputeTrajectory(inputs, RangePoints(flight.Range()));
        if (!result.Ok()) ShowErrorAndAbort(TrajectoryText(result, inputs));
        out = FormatTable(TrajectoryRows(result), {});
        std::string csv, plot;
        if (options.CsvFile) csv = TrajectoryCsv(result);
        if (options.PlotFile) {
            PlottedTrajectory plotted;
            plotted.Points = ChartPoints(inputs, flight.Range(), result);
            plotted.MuzzleVelocity = inputs.MuzzleVelocity;
            plotted.PelletMassG = inputs.PelletMassG;
            plotted.Bc = inputs.BallisticCoefficient;
            plotted.LawName = resolved.LawName;
            plotted.ZeroRangeM = inputs.ZeroRangeM;
            plotted.LimitJ = EnergyLimitOf(options);
            plotted.Subject = resolved.Subject;
            plot = Plots().TrajectoryPng(plotted);
        }
        WriteOutputFiles({{options.CsvFile, csv}, {options.PlotFile, plot}}, presenter);
    });
    if (!finished) return ExitFailure;
    std::fwrite(out.data(), 1, out.size(), stdout);
    return ExitSuccess;
}

namespace {

// The fitted pellet kept in the user's catalogue (--save-pellet): what is said of it, or the end of
// the command with why not.
std::string SaveMeasuredPellet(const CliOptions& options, const BallisticFitResult& result,
                               const DragLaw& law, std::optional<double> fileMassG, CliPresenter& presenter) {
    presenter.SetSubject("bc");
    const std::optional<double> mass = options.MassG ? options.MassG : fileMassG;
    if (!mass)
        ShowErrorAndAbort(Text(TextToTranslate(
            "MessageCatalogue", "Chybí hmotnost ukládané střely: zadejte --mass GRAMY, nebo soubor "
                                "chronografu, který ji uvádí")));
    const std::string from =
        options.InputFile.empty() ? "dvou rychlostí (--near, --far)" : options.InputFile.filename().string();
    const std::optional<Pellet> pellet =
        MeasuredPellet(options.SavePelletName, *options.CalibreMm, *mass, result.BallisticCoefficient, law,
                       MeasuredBcSource(from));
    if (!pellet)
        ShowErrorAndAbort(Text(TextToTranslate(
            "MessageCatalogue", "BC zákona z tabulky nelze uložit do katalogu střel (zná G1, G7 a const)")));
    const std::filesystem::path user = PelletFilesOfThisProgram().User;
    if (user.empty())
        ShowErrorAndAbort(Text(TextToTranslate(
            "MessageCatalogue",
            "Nevím, kam uložit vlastní katalog střel: není nastaveno HOME ani XDG_DATA_HOME")));
    const PelletSaving saving = SavePelletToUserFile(user, *pellet);
    presenter.SetFile(user);
    if (saving.Outcome != PelletSaveOutcome::Added && saving.Outcome != PelletSaveOutcome::Replaced)
        ShowErrorAndAbort(PelletSavingText(saving, *pellet, user.string()));
    return PelletSavingText(saving, *pellet, user.string()) + "\n";
}

} // namespace

int ExecuteBc(const CliOptions& options, CliPresenter& presenter) {
    std::string out;
    const bool finished = RunHandler([&] {
        DragTable table;
        BallisticFitInputs inputs;
        inputs.Law = LawOf(options.Drag, table);
        inputs.Conditions = AirOf(options.Flight);
        std::optional<double> fileMassG;
        if (!options.InputFile.empty()) {
            const ChronographString string =
                ReadChronographString(options.InputFile, options.Series, presenter);
            fileMassG = string.PelletMassG;
            inputs.Start = {0, Chronograph(string.Velocities).Mean};
            for (const DownrangeVelocities& distance : string.Downrange)
                inputs.Further.push_back({distance.DistanceM, Chronograph(distance.Velocities).Mean});
        } else {
            presenter.SetSubject("bc");
            inputs.Start = *options.Near;
            inputs.Further = {*options.Far};
        }
        const BallisticFitResult result = FitBallisticCoefficient(inputs);
        if (result.Result != BallisticFitResult::Outcome::Fitted)
            ShowErrorAndAbort(BallisticFitText(result, inputs));
        out = BallisticCoefficientLine(result.BallisticCoefficient) + "\n" +
              FormatTable(BallisticFitRows(result), {});
        if (!options.SavePelletName.empty())
            out += SaveMeasuredPellet(options, result, inputs.Law, fileMassG, presenter);
    });
    if (!finished) return ExitFailure;
    std::fwrite(out.data(), 1, out.size(), stdout);
    return ExitSuccess;
}

} // namespace ferolka::cli

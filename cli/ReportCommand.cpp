#include "cli/ReportCommand.h"

#include <clocale>
#include <memory>
#include <string>

#include "analysis/ShotDetails.h"
#include "analysis/Statistics.h"
#include "analysis/Trajectory.h"
#include "cli/ChronographFile.h"
#include "cli/ExitCodes.h"
#include "cli/OutputFile.h"
#include "cli/PlotPictures.h"
#include "cli/ZeroedHistory.h"
#include "engine/Calculation.h"
#include "engine/InputFields.h"
#include "files/NotebookFile.h"
#include "files/ParameterLoader.h"
#include "frontend/ChronographTexts.h"
#include "frontend/CommandBoundary.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/ReportSections.h"
#include "frontend/ShotReport.h"
#include "frontend/TrajectoryCells.h"
#include "frontend/TrajectoryTexts.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"

namespace ferolka::cli {

namespace {

constexpr const char* Context = "ReportCommand";

std::string Tr(const char* czech) {
    return std::string(Translate(Context, czech));
}

// The decimal separator of the environment's numeric locale (LC_ALL, LC_NUMERIC, LANG), as the
// windows take theirs: a point unless the locale writes a comma. Only asked, never left set.
char EnvironmentDecimalSeparator() {
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    char separator = '.';
    if (std::setlocale(LC_NUMERIC, "")) {
        const char* point = std::localeconv()->decimal_point;
        if (point && point[0] == ',' && point[1] == '\0') separator = ',';
    }
    std::setlocale(LC_NUMERIC, previous.c_str());
    return separator;
}

// A notebook is told by its name; everything else is a parameter file.
bool IsNotebook(const std::filesystem::path& file) {
    return file.extension() == ".ferolka";
}

// A shot calculated as the calculate command calculates it, from field texts with separator.
struct ReportShot {
    std::string Name;
    FieldTexts Fields;
    ShotOutcome Outcome;
    ZeroedHistory History = MakeZeroedHistory();
    ShotSummary Summary;
    ShotDetails Details;
    WeaponInputs Inputs;
};

std::unique_ptr<ReportShot> CalculateReportShot(const std::string& name, const FieldTexts& fields,
                                                char separator) {
    auto shot = std::make_unique<ReportShot>();
    shot->Name = name;
    shot->Fields = fields;
    auto parameters = std::make_unique<ModelParameters>();
    shot->Outcome = Calculate(fields, separator, *parameters, *shot->History, shot->Summary);
    if (!shot->Outcome.Completed()) return shot;
    for (int i = 0; i < InputFieldCount; ++i)
        shot->Inputs.*InputFieldMembers[i] = ReadNumber(fields[i], separator).Value;
    shot->Inputs.WeaponName = name;
    shot->Details = ComputeShotDetails(shot->Inputs, *shot->History, shot->Summary);
    return shot;
}

// A notebook's field texts (with the separator they were typed with) with separator instead.
FieldTexts WithSeparator(FieldTexts fields, char separator) {
    for (std::string& text : fields)
        for (char& c : text)
            if (c == '.' || c == ',') c = separator;
    return fields;
}

// What the report holds of a chronograph string.
struct ReportString {
    std::string Name;
    ChronographString String;
    std::optional<double> PelletMassG;
};

ChronographString StringOf(const NotebookString& kept) {
    ChronographString string;
    string.Format = kept.Format;
    string.Unit = kept.Unit;
    string.Velocities = kept.Velocities;
    string.PelletMassG = kept.PelletMassG;
    string.Downrange = kept.Downrange;
    return string;
}

// The document and its pictures, built up section by section.
struct ReportBuild {
    ReportDocument Document;
    std::vector<ReportPictureData> Pictures;
    std::vector<std::string> LeftOut;
};

void AddStrings(ReportBuild& build, const std::vector<ReportString>& strings, char separator) {
    for (const ReportString& s : strings) {
        const int picture = static_cast<int>(build.Pictures.size());
        AddChronographSection(build.Document, s.Name, s.String.Velocities, s.PelletMassG, picture, separator);
        ReportPictureData data;
        data.What = ReportPictureData::Kind::Chronograph;
        data.Chronograph =
            ChronographPictureOf(s.String, Chronograph(s.String.Velocities), s.Name, separator);
        data.Width = ChronographReportWidth;
        data.Height = ChronographReportHeight;
        build.Pictures.push_back(std::move(data));
    }
}

void AddKeptShots(ReportBuild& build, const Notebook& notebook, char separator) {
    if (notebook.KeptShots.empty()) return;
    std::vector<std::string> names;
    std::vector<ShotSideBySide> shots;
    for (const NotebookGun& kept : notebook.KeptShots) {
        const FieldTexts fields = WithSeparator(kept.Fields, separator);
        const std::unique_ptr<ReportShot> shot = CalculateReportShot(kept.WeaponName, fields, separator);
        ShotSideBySide side;
        for (int i = 0; i < InputFieldCount; ++i)
            side.Inputs.*InputFieldMembers[i] = ReadNumber(fields[i], separator).Value;
        side.Completed = shot->Outcome.Completed();
        if (side.Completed) {
            side.StepCount = shot->History->StepCount;
            side.Summary = shot->Summary;
            side.MuzzleVelocity = MuzzleVelocity(*shot->History);
            side.Details = shot->Details;
        }
        // A shot kept without a name goes by its letter, as in the comparison's graph.
        names.push_back(kept.WeaponName.empty() ? std::string(1, static_cast<char>('A' + names.size()))
                                                : kept.WeaponName);
        shots.push_back(side);
    }
    AddKeptShotsSection(build.Document, names, shots, separator);
}

void AddFits(ReportBuild& build, const Notebook& notebook, char separator) {
    for (const NotebookFit& fit : notebook.Fits) {
        std::vector<CalibratedString> strings;
        for (const FittedString& fitted : fit.Strings) {
            CalibratedString s;
            s.Name = fitted.Name;
            s.PelletMassG = fitted.PelletMassG;
            s.Predicted = fitted.PredictedVelocity;
            // The string's shots when the notebook still holds it, else the mean the fit kept.
            s.Measured = {1, fitted.MeasuredVelocity, 0, fitted.MeasuredVelocity, fitted.MeasuredVelocity};
            for (const NotebookString& kept : notebook.Strings)
                if (kept.FileName == fitted.Name) s.Measured = Chronograph(kept.Velocities);
            strings.push_back(std::move(s));
        }
        AddFitSection(build.Document, fit.Inputs, fit.Values, strings, separator);
    }
}

// Adds the trajectory when the notebook holds what it needs; says why not otherwise.
bool AddTrajectory(ReportBuild& build, const Notebook& notebook, const ReportShot& shot, char separator) {
    const TrajectorySettings& t = notebook.Trajectory;
    if (!(t.BallisticCoefficient > 0)) return false;
    TrajectoryInputs inputs;
    if (t.DragLaw == "G1" || t.DragLaw == "g1") {
        inputs.Law = DragLaw::G1();
    } else if (t.DragLaw == "const") {
        inputs.Law = DragLaw::Constant();
    } else {
        build.LeftOut.push_back(
            FillIn(Translate("ReportCommand",
                             "Dráha střely chybí: zákon odporu %1 je tabulka, kterou sešit nenese."),
                   {t.DragLaw}));
        return false;
    }
    switch (t.Source) {
    case VelocitySource::Model:
        inputs.MuzzleVelocity = MuzzleVelocity(*shot.History);
        break;
    case VelocitySource::Chronograph:
        if (notebook.Strings.empty()) {
            build.LeftOut.push_back(
                Tr(TextToTranslate("ReportCommand", "Dráha střely chybí: rychlost má být ze série, sešit "
                                                    "žádnou nemá.")));
            return false;
        }
        inputs.MuzzleVelocity = Chronograph(notebook.Strings.front().Velocities).Mean;
        break;
    case VelocitySource::Typed:
        inputs.MuzzleVelocity = t.VelocityMs;
        break;
    }
    inputs.PelletMassG = t.PelletMassG;
    inputs.BallisticCoefficient = t.BallisticCoefficient;
    inputs.ZeroRangeM = t.ZeroM;
    inputs.SightHeightM = t.SightHeightMm / 1000;
    inputs.CrosswindMS = t.WindMs;
    inputs.Conditions = {t.TemperatureC + ZeroCelsius, t.PressureHPa * 100, 0};
    const TrajectoryResult result =
        ComputeTrajectory(inputs, RangePoints({t.RangeFromM, t.RangeToM, t.RangeStepM}));
    if (!result.Ok()) {
        build.LeftOut.push_back(
            FillIn(Translate("ReportCommand", "Dráha střely chybí: %1"), {TrajectoryText(result, inputs)}));
        return false;
    }
    TrajectoryReportSettings settings{
        inputs.MuzzleVelocity, t.PelletMassG, t.BallisticCoefficient, t.DragLaw, t.ZeroM, t.SightHeightMm};
    AddTrajectorySection(build.Document, settings, TrajectoryCells(result, CommandLineTrajectoryColumns),
                         separator);
    return true;
}

} // namespace

int ExecuteReport(const CliOptions& options, CliPresenter& presenter) {
    return RunHandler([&] {
        const char separator = EnvironmentDecimalSeparator();
        std::string name;
        FieldTexts fields;
        std::optional<Notebook> notebook;
        presenter.SetFile(options.InputFile);
        if (IsNotebook(options.InputFile)) {
            NotebookReading reading = ReadNotebookFile(options.InputFile);
            if (!reading.Ok()) {
                // The notebook's messages name the file themselves.
                presenter.SetSubject("");
                ShowErrorAndAbort(NotebookText(reading, options.InputFile.string()));
            }
            notebook = std::move(reading.Contents);
            name = notebook->Gun.WeaponName;
            fields = WithSeparator(notebook->Gun.Fields, separator);
        } else {
            // The fields as "Načti" fills them in this locale.
            const LoadResult loaded = LoadParameters(options.InputFile, separator);
            if (!loaded.Loaded()) ShowErrorAndAbort(LoadText(loaded.Outcome));
            name = loaded.Parameters.Name;
            fields = loaded.Parameters.Fields;
        }
        const std::unique_ptr<ReportShot> shot = CalculateReportShot(name, fields, separator);
        Require(shot->Outcome);

        std::vector<ReportString> strings;
        for (const ChronographFileOption& chrono : options.Chronographs) {
            ReportString s;
            s.Name = chrono.File.filename().string();
            s.String = ReadChronographString(chrono.File, presenter);
            s.PelletMassG = chrono.PelletMassG ? chrono.PelletMassG : s.String.PelletMassG;
            strings.push_back(std::move(s));
        }
        if (notebook)
            for (const NotebookString& kept : notebook->Strings)
                strings.push_back({kept.FileName, StringOf(kept), kept.PelletMassG});

        ShotReportContent content;
        content.Name = name;
        content.Fields = fields;
        content.History = shot->History.get();
        content.Summary = shot->Summary;
        content.Details = shot->Details;
        content.DecimalSeparator = separator;
        content.GraphX = ShotAxisXText(0);
        content.GraphY = ShotAxisYText(0);
        content.GraphAspect = ShotGraphAspect;
        ReportBuild build;
        build.Document = BuildShotReport(content);
        ReportPictureData graph;
        graph.History = shot->History.get();
        build.Pictures.push_back(graph);

        AddStrings(build, strings, separator);
        if (notebook) {
            AddKeptShots(build, *notebook, separator);
            AddFits(build, *notebook, separator);
            const bool trajectory = AddTrajectory(build, *notebook, *shot, separator);
            if (!notebook->Fits.empty() || trajectory)
                build.LeftOut.push_back(Tr(TextToTranslate(
                    "ReportCommand",
                    "Přizpůsobení a dráhu střely zpráva ukazuje tabulkou, bez jejich grafů.")));
            build.LeftOut.push_back(Tr(TextToTranslate(
                "ReportCommand", "Výsledky záložek Závislost, Cíl a Rozptyl sešit neuchovává, zpráva "
                                 "je proto neuvádí.")));
            AddLeftOut(build.Document, build.LeftOut);
        }

        const std::string pdf = Plots().ReportPdf(build.Document, build.Pictures, separator);
        WriteOutputFile(*options.PdfFile, pdf, presenter);
    })
               ? ExitSuccess
               : ExitFailure;
}

} // namespace ferolka::cli

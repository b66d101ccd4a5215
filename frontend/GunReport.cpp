#include "frontend/GunReport.h"

#include <algorithm>
#include <string>

#include "analysis/ShotDetails.h"
#include "analysis/Statistics.h"
#include "analysis/TrajectoryRequest.h"
#include "engine/Calculation.h"
#include "engine/InputFields.h"
#include "frontend/ChronographTexts.h"
#include "frontend/CommandBoundary.h"
#include "frontend/ReportSections.h"
#include "frontend/ShotAxisTexts.h"
#include "frontend/ShotReport.h"
#include "frontend/TextCells.h"
#include "frontend/TrajectoryCells.h"
#include "frontend/TrajectoryTexts.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"

namespace ferolka {

namespace {

// The texts keep the context of the command that printed them first.
constexpr const char* Context = "ReportCommand";

std::string Tr(const char* czech) {
    return std::string(Translate(Context, czech));
}

// A shot calculated as the calculate command calculates it, from field texts with separator.
struct ReportShot {
    std::string Name;
    FieldTexts Fields;
    ShotOutcome Outcome;
    std::shared_ptr<ShotHistory> History;
    ShotSummary Summary;
    ShotDetails Details;
    WeaponInputs Inputs;
};

std::unique_ptr<ReportShot> CalculateReportShot(const std::string& name, const FieldTexts& fields,
                                                char separator, double energyLimitJ,
                                                const NewShotHistory& newHistory) {
    auto shot = std::make_unique<ReportShot>();
    shot->History = newHistory();
    shot->Name = name;
    shot->Fields = fields;
    auto parameters = std::make_unique<ModelParameters>();
    parameters->EnergyLimit = energyLimitJ;
    shot->Outcome = Calculate(fields, separator, *parameters, *shot->History, shot->Summary);
    if (!shot->Outcome.Completed()) return shot;
    for (int i = 0; i < InputFieldCount; ++i)
        shot->Inputs.*InputFieldMembers[i] = ReadNumber(fields[i], separator).Value;
    shot->Inputs.WeaponName = name;
    shot->Inputs.EnergyLimitJ = energyLimitJ;
    shot->Details = ComputeShotDetails(shot->Inputs, *shot->History, shot->Summary);
    return shot;
}

// The document and its pictures, built up section by section.
struct ReportBuild {
    GunReport Report;
    std::vector<std::string> LeftOut;
};

// The end of the command when the report would hold more strings, or longer ones, than it shows.
void RequireReportable(const std::vector<ReportPictureData>& pictures,
                       const std::vector<ReportString>& strings) {
    const std::size_t held = std::count_if(pictures.begin(), pictures.end(), [](const ReportPictureData& p) {
        return p.What == ReportPictureData::Kind::Chronograph;
    });
    if (held + strings.size() > MostReportStrings)
        ShowErrorAndAbort(
            FillIn(Translate("ReportCommand", "Zpráva ukáže nejvýše %1 sérií z chronografu, ne %2"),
                   {std::to_string(MostReportStrings), std::to_string(held + strings.size())}));
    for (const ReportString& s : strings)
        if (s.String.Velocities.size() > MostReportShots)
            ShowErrorAndAbort(FillIn(
                Translate("ReportCommand",
                          "Série „%1“ má %2 výstřelů, zpráva ukáže nejvýše %3 výstřelů série"),
                {s.Name, std::to_string(s.String.Velocities.size()), std::to_string(MostReportShots)}));
}

void AddStrings(ReportBuild& build, const std::vector<ReportString>& strings, char separator) {
    RequireReportable(build.Report.Pictures, strings);
    for (const ReportString& s : strings) {
        const int picture = static_cast<int>(build.Report.Pictures.size());
        AddChronographSection(build.Report.Document, s.Name, s.String.Velocities, s.PelletMassG, picture,
                              separator, &s.String.Device);
        ReportPictureData data;
        data.What = ReportPictureData::Kind::Chronograph;
        data.Chronograph =
            ChronographPictureOf(s.String, Chronograph(s.String.Velocities), s.Name, separator);
        data.Width = ChronographReportWidth;
        data.Height = ChronographReportHeight;
        build.Report.Pictures.push_back(std::move(data));
    }
}

void AddKeptShots(ReportBuild& build, const Notebook& notebook, char separator,
                  const NewShotHistory& newHistory) {
    if (notebook.KeptShots.empty()) return;
    std::vector<std::string> labels, names;
    std::vector<ShotSideBySide> shots;
    for (const NotebookKeptShot& keptShot : notebook.KeptShots) {
        const NotebookGun& kept = keptShot.Gun;
        const FieldTexts fields = WithSeparator(kept.Fields, separator);
        const std::unique_ptr<ReportShot> shot =
            CalculateReportShot(kept.WeaponName, fields, separator, notebook.EnergyLimitJ, newHistory);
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
        labels.push_back(keptShot.Label);
        names.emplace_back(Trimmed(kept.WeaponName));
        shots.push_back(side);
    }
    AddKeptShotsSection(build.Report.Document, labels, names, shots, separator);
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
        AddFitSection(build.Report.Document, fit.Inputs, fit.Values, strings, separator);
    }
}

// The ladder's fit the notebook keeps, with the shots of its strings when it still holds them.
void AddLadders(ReportBuild& build, const Notebook& notebook, char separator) {
    for (const NotebookLadder& kept : notebook.LadderFits)
        AddReportLadder(build.Report,
                        LadderOfNotebook(notebook.Gun.WeaponName, kept,
                                         [&](const std::string& name) -> std::optional<ChronographFigures> {
                                             for (const NotebookString& held : notebook.Strings)
                                                 if (held.FileName == name)
                                                     return Chronograph(held.Velocities);
                                             return std::nullopt;
                                         }),
                        separator);
}

// Adds the trajectory when the notebook holds what it needs; says why not otherwise.
bool AddTrajectory(ReportBuild& build, const Notebook& notebook, const ShotHistory& shot, char separator) {
    const TrajectoryRequest& t = notebook.Trajectory;
    if (!(t.BallisticCoefficient > 0)) return false;
    const std::optional<DragLaw> law = StandardDragLaw(t.DragLaw);
    if (!law) {
        build.LeftOut.push_back(
            FillIn(Translate("ReportCommand",
                             "Dráha střely chybí: zákon odporu %1 je tabulka, kterou sešit nenese."),
                   {t.DragLaw}));
        return false;
    }
    TrajectoryInputs inputs = FlightOf(t, 0);
    inputs.Law = *law;
    switch (t.Source) {
    case VelocitySource::Model:
        inputs.MuzzleVelocity = MuzzleVelocity(shot);
        break;
    case VelocitySource::Chronograph:
        if (notebook.Strings.empty()) {
            build.LeftOut.push_back(
                Tr(TextToTranslate("ReportCommand", "Dráha střely chybí: rychlost má být ze série, sešit "
                                                    "žádnou nemá.")));
            return false;
        }
        // The string the tab had chosen (the reader keeps its index among the strings).
        inputs.MuzzleVelocity =
            Chronograph(
                notebook.Strings[std::min<std::size_t>(t.String, notebook.Strings.size() - 1)].Velocities)
                .Mean;
        break;
    case VelocitySource::Typed:
        inputs.MuzzleVelocity = t.VelocityMs;
        break;
    }
    const TrajectoryResult result = ComputeTrajectory(inputs, RangePoints(t.Range()));
    if (!result.Ok()) {
        build.LeftOut.push_back(
            FillIn(Translate("ReportCommand", "Dráha střely chybí: %1"), {TrajectoryText(result, inputs)}));
        return false;
    }
    TrajectoryReportSettings settings{
        inputs.MuzzleVelocity, t.PelletMassG, t.BallisticCoefficient, t.DragLaw,    t.ZeroM,
        t.SightHeightMm,       t.WindMs,      t.WindFromHour,         t.InclineDeg, t.AltitudeM,
        t.HumidityPct};
    AddTrajectorySection(build.Report.Document, settings,
                         TrajectoryCells(result, CommandLineTrajectoryColumns), separator);
    return true;
}

} // namespace

ChronographString StringOf(const NotebookString& kept) {
    ChronographString string;
    string.Format = kept.Format;
    string.Unit = kept.Unit;
    string.Velocities = kept.Velocities;
    string.PelletMassG = kept.PelletMassG;
    string.Downrange = kept.Downrange;
    string.Device = kept.Device;
    return string;
}

NotebookString NotebookStringOf(std::string name, const ChronographString& string) {
    NotebookString kept;
    kept.FileName = std::move(name);
    kept.Format = string.Format;
    kept.Unit = string.Unit;
    kept.Velocities = string.Velocities;
    kept.PelletMassG = string.PelletMassG;
    kept.Downrange = string.Downrange;
    kept.Device = string.Device;
    return kept;
}

std::shared_ptr<ShotHistory> NewHeapShotHistory() {
    return std::make_shared<ShotHistory>();
}

FieldTexts WithSeparator(FieldTexts fields, char separator) {
    for (std::string& text : fields)
        for (char& c : text)
            if (c == '.' || c == ',') c = separator;
    return fields;
}

GunReport StartGunReport(const std::string& name, const FieldTexts& fields, char separator,
                         double energyLimitJ, const NewShotHistory& newHistory) {
    const std::unique_ptr<ReportShot> shot =
        CalculateReportShot(name, fields, separator, energyLimitJ, newHistory);
    Require(shot->Outcome);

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
    GunReport report;
    report.Document = BuildShotReport(content);
    ReportPictureData graph;
    graph.History = shot->History.get();
    report.Pictures.push_back(graph);
    report.Histories.push_back(shot->History);
    return report;
}

NotebookLadder NotebookLadderOf(const ReportLadder& ladder) {
    NotebookLadder kept{
        ladder.Request, ladder.Fit.Fit.Values, {}, ladder.Fit.CurveInput, ladder.Fit.CurveVelocity};
    for (const LadderStringRow& row : ladder.Strings)
        kept.Strings.push_back(
            {row.Value,
             {row.String.Name, row.String.PelletMassG, row.String.Measured.Mean, row.String.Predicted}});
    return kept;
}

ReportLadder
LadderOfNotebook(const std::string& gunName, const NotebookLadder& kept,
                 const std::function<std::optional<ChronographFigures>(const std::string&)>& figuresOf) {
    ReportLadder ladder{gunName, kept.Request, {}, {}};
    ladder.Fit.Fit.Values = kept.Values;
    for (const NotebookLadderString& string : kept.Strings) {
        const FittedString& fitted = string.String;
        ChronographFigures measured =
            figuresOf(fitted.Name)
                .value_or(ChronographFigures{1, fitted.MeasuredVelocity, 0, fitted.MeasuredVelocity,
                                             fitted.MeasuredVelocity});
        measured.Mean = fitted.MeasuredVelocity; // the mean the fit was made with
        ladder.Strings.push_back(
            {string.Value, {fitted.Name, fitted.PelletMassG, measured, fitted.PredictedVelocity}});
        ladder.Fit.Fit.Predicted.push_back(fitted.PredictedVelocity);
        ladder.Fit.Residuals.push_back(fitted.MeasuredVelocity - fitted.PredictedVelocity);
    }
    ladder.Fit.CurveInput = kept.CurveInput;
    ladder.Fit.CurveVelocity = kept.CurveVelocity;
    return ladder;
}

void AddReportStrings(GunReport& report, const std::vector<ReportString>& strings, char separator) {
    ReportBuild build{std::move(report), {}};
    AddStrings(build, strings, separator);
    report = std::move(build.Report);
}

void AddReportLadder(GunReport& report, const ReportLadder& ladder, char separator) {
    const int picture = static_cast<int>(report.Pictures.size());
    AddLadderSection(report.Document, ladder.Request.VariedInput, LadderFitFields(ladder.Request),
                     ladder.Fit.Fit.Values, ladder.Strings, picture, separator);
    ReportPictureData data;
    data.What = ReportPictureData::Kind::Ladder;
    data.Ladder = LadderPictureOf(ladder.GunName, ladder.Request.VariedInput, ladder.Strings, ladder.Fit);
    data.Width = LadderReportWidth;
    data.Height = LadderReportHeight;
    report.Pictures.push_back(std::move(data));
}

void AddNotebookParts(GunReport& report, const Notebook& notebook, char separator,
                      const NewShotHistory& newHistory) {
    ReportBuild build{std::move(report), {}};
    std::vector<ReportString> strings;
    for (const NotebookString& kept : notebook.Strings)
        strings.push_back({kept.FileName, StringOf(kept), kept.PelletMassG});
    AddStrings(build, strings, separator);
    AddKeptShots(build, notebook, separator, newHistory);
    AddFits(build, notebook, separator);
    AddLadders(build, notebook, separator);
    const bool trajectory = AddTrajectory(build, notebook, *build.Report.Histories.front(), separator);
    if (!notebook.Fits.empty() || trajectory)
        build.LeftOut.push_back(Tr(TextToTranslate(
            "ReportCommand", "Přizpůsobení a dráhu střely zpráva ukazuje tabulkou, bez jejich grafů.")));
    build.LeftOut.push_back(
        Tr(TextToTranslate("ReportCommand", "Výsledky záložek Závislost, Cíl a Rozptyl sešit neuchovává, "
                                            "zpráva je proto neuvádí.")));
    AddLeftOut(build.Report.Document, build.LeftOut);
    report = std::move(build.Report);
}

GunReport BuildNotebookReport(const Notebook& notebook, char separator, const NewShotHistory& newHistory) {
    GunReport report = StartGunReport(notebook.Gun.WeaponName, WithSeparator(notebook.Gun.Fields, separator),
                                      separator, notebook.EnergyLimitJ, newHistory);
    AddNotebookParts(report, notebook, separator, newHistory);
    return report;
}

} // namespace ferolka

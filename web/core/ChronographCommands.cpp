/*
 * Turns chronograph files into strings kept in the notebook, shows those strings with their
 * statistics, pictures and the last fit, and fits one or two inputs of the gun to them. Each
 * command works on a notebook taken from the call, and those that change it return the whole
 * changed notebook; nothing is held here between calls, so the next command has to be given the
 * returned one. The usual order is to open files, type the masses the files lacked and then fit,
 * because the fit refuses a string of unknown mass. The view recomputes its figures from the
 * stored velocities each time.
 */
#include "web/core/ChronographCommands.h"

#include <algorithm>
#include <array>

#include "analysis/Calibration.h"
#include "analysis/Statistics.h"
#include "engine/InputFields.h"
#include "files/ChronographReader.h"
#include "frontend/ChronographTexts.h"
#include "frontend/CommandBoundary.h"
#include "frontend/GunReport.h"
#include "frontend/InputLabels.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/ShownPrecision.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"
#include "platform/TrimmedText.h"
#include "web/core/PageTexts.h"
#include "web/core/SessionCommands.h"

namespace ferolka::web {
namespace {

// The form's texts (ChronographTab.ui) and the tab's own (the tuning window's context).
constexpr std::array FormTexts = {
    PageText{"open", TextToTranslate("ChronographTab", "&Otevřít soubor…")},
    PageText{"openName", TextToTranslate("ChronographTab", "Otevřít soubor z chronografu")},
    PageText{"remove", TextToTranslate("ChronographTab", "Od&ebrat")},
    PageText{"clear", TextToTranslate("ChronographTab", "&Vymazat vše")},
    PageText{"clearName", TextToTranslate("ChronographTab", "Vymazat všechny série")},
    PageText{"strings", TextToTranslate("ChronographTab", "Načtené &série (hmotnost střely lze zadat):")},
    PageText{"stringsName", TextToTranslate("ChronographTab", "Načtené série z chronografu")},
    PageText{"figures", TextToTranslate("ChronographTab", "Statistika vybrané série")},
    PageText{"input", TextToTranslate("ChronographTab", "&Parametr:")},
    PageText{"second", TextToTranslate("ChronographTab", "&Druhý parametr:")},
    PageText{"calibrate", TextToTranslate("ChronographTab", "&Kalibrovat")},
    PageText{"apply", TextToTranslate("ChronographTab", "Po&užít")},
    PageText{"applyName", TextToTranslate("ChronographTab", "Použít nalezené hodnoty ve výpočtu")},
    PageText{"fitted", TextToTranslate("ChronographTab", "Nalezené hodnoty")},
    PageText{"result", TextToTranslate("ChronographTab", "Výsledek kalibrace")},
    PageText{"chart", TextToTranslate("ChronographTab", "Graf série z chronografu")},
    PageText{"stop", TextToTranslate("ChronographTab", "Za&stavit")},
};
constexpr std::array TabTexts = {
    PageText{"title", TextToTranslate("Tladeni", "Chronograf")},
    PageText{"hint",
             TextToTranslate("Tladeni",
                             "Otevřete soubor z chronografu („Otevřít soubor…“) a vyberte sérii v tabulce.")},
    PageText{"working", TextToTranslate("Tladeni", "Počítá se…")},
    PageText{"unknown", TextToTranslate("Tladeni", "neznámá")},
    PageText{"massName", TextToTranslate("Tladeni", "Hmotnost střely [g]: %1")},
};

Json Rows(const CellRows& rows, char separator) {
    return CellTexts(rows, separator);
}

// The velocity's statistics and (the mass known) the energy's, as the tab's table shows them.
CellRows FiguresOf(const NotebookString& string) {
    const ChronographFigures velocity = Chronograph(string.Velocities);
    // An unknown mass becomes 0 here, and the energies computed with it mean nothing. The test of
    // mass > 0 below then passes a null pointer in place of the energy's figures, so a string
    // without a mass gets the velocity's statistics alone.
    const double mass = string.PelletMassG.value_or(0);
    const ChronographFigures energy = Chronograph(PelletEnergies(mass, string.Velocities));
    return ChronographRows(velocity, mass > 0 ? &energy : nullptr, &string.Device);
}

Json PictureOf(const NotebookString& kept, char separator) {
    // The figures are computed once and used twice: for building the picture's texts and, through
    // the picture, for the mean and deviation sent as numbers beside the single velocities.
    const ChronographFigures figures = Chronograph(kept.Velocities);
    const ChronographPicture picture =
        ChronographPictureOf(StringOf(kept), figures, kept.FileName, separator);
    return {{"title", picture.Title},
            {"x", picture.ShotsXTitle},
            {"y", picture.ShotsYTitle},
            {"mean", picture.MeanLegend},
            {"band", picture.BandLegend},
            {"notes", picture.Notes},
            {"velocities", picture.Velocities},
            {"meanValue", picture.Mean},
            {"deviation", picture.StandardDeviation}};
}

// An unknown mass gives an empty text, not "0". ChronographMassCommand reads an empty text as
// unknown too, so a mass cell the user left alone can be sent back without inventing a mass.
std::string MassText(const NotebookString& string, char separator) {
    return string.PelletMassG
               ? CellText(QuantityCell(ShownQuantity::PelletMass, *string.PelletMassG), separator)
               : std::string();
}

// The fit's strings as its table shows them: the figures of the session's string of that name,
// the mean the fit was made with (as the desktop's tab shows a notebook's fit).
std::vector<CalibratedString> CalibratedStrings(const NotebookFit& fit,
                                                const std::vector<NotebookString>& strings) {
    std::vector<CalibratedString> shown;
    for (const FittedString& fitted : fit.Strings) {
        // If the notebook no longer holds a string of that name, these figures stay at their
        // defaults and just the mean is filled in below. Where several strings share the name, the
        // first one gives the figures.
        ChronographFigures figures;
        const auto found = std::find_if(strings.begin(), strings.end(),
                                        [&](const NotebookString& s) { return s.FileName == fitted.Name; });
        if (found != strings.end()) figures = Chronograph(found->Velocities);
        // This must come after the lookup, which overwrites all the figures. If the fit was made
        // with a mean of 250 m/s and the string's velocities now give 252, the row shows 250, the
        // number its prediction belongs to.
        figures.Mean = fitted.MeasuredVelocity;
        shown.push_back({fitted.Name, fitted.PelletMassG, figures, fitted.PredictedVelocity});
    }
    return shown;
}

Json FitShown(const NotebookFit& fit, const std::vector<NotebookString>& strings, char separator) {
    Json lines = Json::array(), apply = Json::array();
    // The loop stops at the shorter list: two inputs with one value give one line, and no value is
    // read past its end.
    for (std::size_t k = 0; k < fit.Inputs.size() && k < fit.Values.size(); ++k) {
        // The number indexes InputFieldNames directly, so an input stored in a fit has to be a
        // field number from 0 to InputFieldCount - 1.
        const int field = fit.Inputs[k];
        // The line for reading and the text for the field are formatted separately. Changing how
        // the line looks therefore does not change the value that goes into the gun.
        lines.push_back(std::string(InputLabel(field)) + " = " + InputText(field, fit.Values[k], separator));
        // As "Použít" of the tuning window writes the value into the gun's field.
        apply.push_back({{"field", field},
                         {"key", std::string(InputFieldNames[field])},
                         {"text", ShortestRoundTrip(fit.Values[k], separator)}});
    }
    Json numbers = Json::array(), measured = Json::array(), predicted = Json::array(), names = Json::array();
    for (std::size_t i = 0; i < fit.Strings.size(); ++i) {
        // The strings stand on the chart's x axis by their order, counted from 1: three strings
        // lie at 1, 2 and 3. The four lists grow together, so one index means the same string in
        // each of them.
        numbers.push_back(static_cast<double>(i + 1));
        measured.push_back(fit.Strings[i].MeasuredVelocity);
        predicted.push_back(fit.Strings[i].PredictedVelocity);
        names.push_back(fit.Strings[i].Name);
    }
    // The context looked up here is the one the three axis titles below are marked with; the two
    // have to stay the same.
    const auto title = [](const char* czech) { return std::string(Translate("ChronographTexts", czech)); };
    return {{"fitted", std::move(lines)},
            {"apply", std::move(apply)},
            {"table", Rows(CalibrationRows(CalibratedStrings(fit, strings)), separator)},
            {"chart",
             {{"x", std::move(numbers)},
              {"measured", std::move(measured)},
              {"predicted", std::move(predicted)},
              {"names", std::move(names)},
              {"xTitle", title(TextToTranslate("ChronographTexts", "Série"))},
              {"measuredTitle", title(TextToTranslate("ChronographTexts", "Naměřeno [m/s]"))},
              {"predictedTitle", title(TextToTranslate("ChronographTexts", "Model [m/s]"))}}}};
}

// Declared as never returning, so the fit can read a string's mass right after its check without
// an else branch.
[[noreturn]] void UnknownMass(const std::string& name) {
    ShowErrorAndAbort(FillIn(Translate("Tladeni", "Hmotnost střely série %1 není známa: soubor ji "
                                                  "neuvádí, zadejte ji v tabulce sérií."),
                             {name}));
}

} // namespace

// The context in the middle is the one the entries of FormTexts are marked with. The tab's own
// texts carry another context, which is why they form a second group.
PageTextGroup ChronographFormTexts() {
    return {"chronograph", "ChronographTab", FormTexts};
}

PageTextGroup ChronographTabTexts() {
    return {"chronographTab", "Tladeni", TabTexts};
}

Json OpenChronographCommand(const PageCall& call) {
    Notebook notebook = NotebookArgument(call);
    const std::string name = TextArgument(call, "name");
    // The file is read from "path", while "name" is what the user sees in messages and in the
    // strings' names; the two need not resemble each other.
    ChronographReading reading = ReadChronographFile(TextArgument(call, "path"));
    // A file that cannot be read ends the command before anything is appended, so the strings
    // already in the session are not touched.
    if (!reading.Ok()) ShowErrorAndAbort(name + ": " + ChronographText(reading));
    const std::size_t count = reading.SeriesCount();
    // Series are numbered from 1. With the name "a.csv", a file of three series gives "a.csv #1",
    // "a.csv #2" and "a.csv #3", and a file of one series gives plain "a.csv".
    for (std::size_t n = 1; n <= count; ++n) {
        notebook.Strings.push_back(
            NotebookStringOf(name + (count > 1 ? " #" + std::to_string(n) : ""), reading.Series(n)));
    }
    return {{"notebook", NotebookObject(notebook)}};
}

Json ChronographViewCommand(const PageCall& call) {
    const Notebook notebook = NotebookArgument(call);
    const char separator = call.DecimalSeparator;
    const std::vector<std::string> titles = StringListTitles();
    Json strings = Json::array();
    for (const NotebookString& string : notebook.Strings) {
        const ChronographFigures velocity = Chronograph(string.Velocities);
        CellRows figures = FiguresOf(string);
        // The four cells follow the order of the first columns: name, format, count of shots, mean
        // velocity. The mass goes separately because the user can edit it, and it is the fifth
        // column.
        strings.push_back({{"cells",
                            {string.FileName, std::string(ChronographFormatText(string.Format)),
                             std::to_string(velocity.Count),
                             CellText(QuantityCell(ShownQuantity::Velocity, velocity.Mean), separator)}},
                           {"mass", MassText(string, separator)},
                           {"figures", Rows(figures, separator)},
                           {"picture", PictureOf(string, separator)}});
    }
    Json inputs = Json::array();
    for (int field = 0; field < InputFieldCount; ++field)
        inputs.push_back(
            {{"key", std::string(InputFieldNames[field])}, {"label", std::string(InputLabel(field))}});
    // Five titles are taken, for the four cells and the mass, so StringListTitles has to give at
    // least five.
    Json view = {{"columns", Json(std::vector<std::string>(titles.begin(), titles.begin() + 5))},
                 {"strings", std::move(strings)},
                 {"inputs", std::move(inputs)},
                 {"fit", nullptr}};
    // Reading the last element of an empty list is undefined, hence the test. Without a fit the
    // page gets null under "fit", and with one it gets the newest.
    if (!notebook.Fits.empty()) view["fit"] = FitShown(notebook.Fits.back(), notebook.Strings, separator);
    return view;
}

Json ChronographMassCommand(const PageCall& call) {
    Notebook notebook = NotebookArgument(call);
    const int index = WholeArgument(call, "index");
    // The index is tested while still signed, so -1 is refused instead of turning into a huge
    // unsigned position. A notebook without strings refuses every index.
    if (index < 0 || index >= static_cast<int>(notebook.Strings.size()))
        ShowErrorAndAbort("wrong argument \"index\"");
    const std::string text(Trimmed(TextArgument(call, "text")));
    // The mass starts as unknown and is set by a number above 0 alone. An empty text, "0" and "-1"
    // thus all clear a mass known before, while a text that is no number ends the command and
    // leaves it.
    std::optional<double> mass;
    if (!text.empty()) {
        const NumberReading reading = ReadNumber(text, call.DecimalSeparator);
        if (!reading.Ok()) ShowErrorAndAbort(NumberReadingText(reading, text));
        // As the desktop's box: 0 g is "unknown", and no mass beyond the heaviest pellet.
        if (reading.Value > 0) mass = std::min(reading.Value, MostPelletMassG);
    }
    notebook.Strings[index].PelletMassG = mass;
    return {{"notebook", NotebookObject(notebook)}};
}

Json FitChronographCommand(const PageCall& call) {
    Notebook notebook = NotebookArgument(call);
    // The gun is checked before the strings, so a user who has neither is told about the gun
    // first.
    const std::optional<TunedGun> gun = ConvertedSessionGun(notebook, call.DecimalSeparator);
    if (!gun)
        ShowErrorAndAbort(
            Translate("Tladeni", "Zbraň ladění zatím není: „Převzít“ ji převezme z okna výpočtu."));
    if (notebook.Strings.empty())
        ShowErrorAndAbort(
            Translate("Tladeni", "Nejdřív otevřete aspoň jeden soubor z chronografu („Otevřít soubor…“)."));
    std::vector<int> fields = {notebook.Chronograph.FitInput};
    // A second input equal to the first is dropped: 4 and 4 give the list {4}. The fit then looks
    // for one value instead of two for the same field.
    if (const std::optional<int> second = notebook.Chronograph.FitSecond; second && *second != fields[0])
        fields.push_back(*second);

    std::vector<MeasuredString> measured;
    std::vector<std::string> names;
    for (const NotebookString& string : notebook.Strings) {
        if (!string.PelletMassG) UnknownMass(string.FileName);
        // A string enters the fit as its mass and mean velocity. Its spread and number of shots
        // are not passed on, so strings of 3 and of 10 shots look alike to the fit.
        measured.push_back({*string.PelletMassG, Chronograph(string.Velocities).Mean});
        names.push_back(string.FileName);
    }
    // The function passed in forwards the fit's progress to the page while it runs. It holds the
    // call by reference, which outlives the fit.
    const CalibrationResult result =
        FitToStrings(gun->Inputs, fields, measured, {}, {}, [&call](std::size_t done, std::size_t total) {
            call.Progress(static_cast<double>(done), static_cast<double>(total));
        });
    // The found values and predictions are read below for a fitted result alone. Any other outcome
    // becomes a message, and the fit already in the session stays.
    if (result.Result != CalibrationResult::Outcome::Fitted) {
        std::vector<std::string> inputs;
        for (int field : fields)
            inputs.emplace_back(InputLabel(field));
        ShowErrorAndAbort(CalibrationText(result, inputs, names, measured));
    }
    NotebookFit fit{fields, result.Values, {}};
    // Names, measured strings and predictions share one order, that of the notebook's strings. The
    // mean is stored with the prediction so that the table can still show it after the session's
    // strings change.
    for (std::size_t i = 0; i < measured.size(); ++i)
        fit.Strings.push_back(
            {names[i], measured[i].PelletMassG, measured[i].MeanVelocity, result.Predicted[i]});
    // The list is replaced, not extended, so an earlier fit is gone and the view's last fit is
    // this one.
    notebook.Fits = {std::move(fit)};
    return {{"notebook", NotebookObject(notebook)}};
}

} // namespace ferolka::web

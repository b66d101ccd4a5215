/*
 * Runs the tuning ladder: strings shot at different values of one input are fitted by adjusting
 * one or two inputs of the gun, and the result comes back as texts, a table and a picture. The
 * settings command stores the inputs, the number of points and each string's value in the
 * notebook, the fields command reads them back for the form, and the ladder command computes from
 * what is stored. Settings therefore have to be saved, and the returned notebook passed on, before
 * the ladder is run.
 */
#include "web/core/LadderCommands.h"

#include <algorithm>
#include <array>

#include "analysis/Ladder.h"
#include "analysis/Statistics.h"
#include "engine/InputFields.h"
#include "frontend/CommandBoundary.h"
#include "frontend/GunReport.h"
#include "frontend/InputLabels.h"
#include "frontend/LadderTexts.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/ShownPrecision.h"
#include "platform/NumberText.h"
#include "platform/TrimmedText.h"
#include "web/core/PageColours.h"
#include "web/core/PageTexts.h"
#include "web/core/SessionCommands.h"

namespace ferolka::web {
namespace {

constexpr std::array LadderPageTexts = {
    PageText{"title", TextToTranslate("ChronographTab", "Ladicí &žebřík")},
    PageText{"varied", TextToTranslate("ChronographTab", "&Měněný parametr:")},
    PageText{"fit", TextToTranslate("ChronographTab", "Přizpůsobit p&arametr:")},
    PageText{"second", TextToTranslate("ChronographTab", "a d&ruhý:")},
    PageText{"points", TextToTranslate("ChronographTab", "Bodů &křivky:")},
    PageText{"run", TextToTranslate("ChronographTab", "Spo&čítat žebřík")},
    PageText{"stop", TextToTranslate("ChronographTab", "Za&stavit")},
    PageText{"stopName", TextToTranslate("ChronographTab", "Zastavit výpočet žebříku")},
    PageText{"fitted", TextToTranslate("ChronographTab", "Hodnoty nalezené žebříkem")},
    PageText{"chart", TextToTranslate("ChronographTab", "Graf ladicího žebříku")},
    PageText{"table", TextToTranslate("ChronographTab", "Série žebříku a odchylky od modelu")},
    PageText{"strings", TextToTranslate("ChronographTab", "Série")},
};

// The texts the window's code gives (the tuning window's context).
constexpr std::array LadderWindowPageTexts = {
    PageText{"value", TextToTranslate("Tladeni", "Hodnota")},
};

// The lower bound is the caller's choice: 0 where an input must be chosen, -1 where "none" is
// allowed. The highest number accepted is InputFieldCount - 1.
int FieldArgument(const PageCall& call, std::string_view name, int low) {
    const int field = WholeArgument(call, name);
    if (field < low || field >= InputFieldCount)
        ShowErrorAndAbort("wrong argument \"" + std::string(name) + "\"");
    return field;
}

Json Texts(const CellRows& rows, char separator) {
    Json texts = Json::array();
    for (const std::vector<std::string>& row : CellTexts(rows, separator))
        texts.push_back(row);
    return texts;
}

// NaN (a shot that did not complete) as null, as the notebook writes it.
Json Numbers(const std::vector<double>& values) {
    Json numbers = Json::array();
    // NaN is the one value not equal to itself, which is what the test uses. It is written as null
    // and not left out, so that the curve's inputs and velocities keep matching by position.
    for (double value : values)
        numbers.push_back(value == value ? Json(value) : Json());
    return numbers;
}

} // namespace

PageTextGroup LadderTexts() {
    return {"ladder", "ChronographTab", LadderPageTexts};
}

PageTextGroup LadderWindowTexts() {
    return {"ladder-window", "Tladeni", LadderWindowPageTexts};
}

Json LadderFieldsCommand(const PageCall& call) {
    const Notebook notebook = NotebookArgument(call);
    Json inputs = Json::array(), strings = Json::array();
    for (int i = 0; i < InputFieldCount; ++i)
        inputs.push_back(std::string(InputLabel(i)));
    // This list is one entry longer than the inputs, so field 3 is its entry 4. The "second" sent
    // below is the field's number, with -1 for none, and not the position in this list.
    Json seconds = Json::array({"–"}); // the second input's list: none, then the inputs
    seconds.insert(seconds.end(), inputs.begin(), inputs.end());
    // The strings are sent in the notebook's order, and the settings command expects their values
    // back in the same order and number.
    for (const NotebookString& string : notebook.Strings)
        strings.push_back(
            {{"name", string.FileName},
             {"value", string.LadderValue ? FloatToStr(*string.LadderValue, call.DecimalSeparator) : ""}});
    const LadderRequest& ladder = notebook.Ladder;
    return {{"inputs", std::move(inputs)},
            {"seconds", std::move(seconds)},
            {"varied", ladder.VariedInput},
            {"fit", ladder.FitInput},
            {"second", ladder.FitSecond.value_or(-1)},
            {"points", std::to_string(ladder.CurvePoints)},
            {"strings", std::move(strings)}};
}

Json LadderSettingsCommand(const PageCall& call) {
    Notebook notebook = NotebookArgument(call);
    LadderRequest& ladder = notebook.Ladder;
    ladder.VariedInput = FieldArgument(call, "varied", 0);
    ladder.FitInput = FieldArgument(call, "fit", 0);
    const int second = FieldArgument(call, "second", -1);
    // The fit's input has to be set before this line, which compares with it. A second input of -1
    // or equal to the first is stored as none: fit 2 with second 2 leaves input 2 alone.
    ladder.FitSecond = second < 0 || second == ladder.FitInput ? std::nullopt : std::optional<int>(second);
    // The points as a spin box takes them: the old count for no number, the nearest bound beyond.
    const NumberReading points = ReadNumber(TextArgument(call, "points"), '.');
    // The value is held within the bounds before it becomes an int, so a number like 1e20 gives
    // MostSweepPoints and does not overflow the conversion. A fraction between the bounds is cut
    // off, not rounded.
    if (points.Ok())
        ladder.CurvePoints =
            static_cast<int>(std::clamp<double>(points.Value, MinSweepPoints, MostSweepPoints));
    // Values are matched to strings by position alone, so a list of another length is refused: it
    // would put values on the wrong strings.
    const auto values = call.Arguments.find("values");
    if (values == call.Arguments.end() || !values->is_array() || values->size() != notebook.Strings.size())
        ShowErrorAndAbort("wrong argument \"values\"");
    for (std::size_t i = 0; i < notebook.Strings.size(); ++i) {
        // An entry that is not a text, such as null or a bare number, counts as an empty one and
        // clears the string's value.
        const std::string text = (*values)[i].is_string() ? (*values)[i].get<std::string>() : "";
        if (Trimmed(text).empty()) {
            // A string without a value takes no part in the ladder; LadderCommand passes over it.
            notebook.Strings[i].LadderValue.reset();
            continue;
        }
        const NumberReading value = ReadNumber(text, call.DecimalSeparator);
        if (!value.Ok()) ShowErrorAndAbort(NotANumberText(text));
        notebook.Strings[i].LadderValue = value.Value;
    }
    return {{"notebook", NotebookObject(notebook)}};
}

Json LadderCommand(const PageCall& call) {
    Notebook notebook = NotebookArgument(call);
    const TunedGun gun = SessionGun(call, notebook);
    // This refers into the notebook and is used to the end of the command, so the notebook's
    // ladder settings must not be replaced on the way.
    const LadderRequest& request = notebook.Ladder;
    const bool massVaried = request.VariedInput == PelletMassField;
    // These four lists are filled together and share one order: the first is fitted, the second
    // shown, and the last two name the strings in a failed fit's message. Strings passed over are
    // in none of them, so an index here is not an index into the notebook's strings.
    std::vector<LadderString> strings;
    std::vector<LadderStringRow> rows;
    std::vector<MeasuredString> measured; // what the fit's messages name
    std::vector<std::string> names;
    for (const NotebookString& string : notebook.Strings) {
        if (!string.LadderValue) continue;
        const double value = *string.LadderValue;
        // When the pellet mass is the varied input, the ladder's value is the mass: a string whose
        // file says 0.670 g with the value 0.547 is computed with 0.547. Otherwise the string's
        // own mass is used, and 0 stands for unknown and is refused below.
        const double mass = massVaried ? value : string.PelletMassG.value_or(0);
        if (mass <= 0)
            ShowErrorAndAbort(FillIn(Translate("Tladeni", "Hmotnost střely série %1 není známa: soubor ji "
                                                          "neuvádí, zadejte ji v tabulce sérií."),
                                     {string.FileName}));
        const ChronographFigures figures = Chronograph(string.Velocities);
        strings.push_back({value, mass, figures.Mean});
        // The last 0 holds the place of the predicted velocity, which is known after the fit.
        rows.push_back({value, {string.FileName, mass, figures, 0}});
        measured.push_back({mass, figures.Mean, value});
        names.push_back(string.FileName);
    }
    if (strings.empty())
        ShowErrorAndAbort(Translate("Tladeni", "Zadejte u sérií, s jakou hodnotou měněného parametru byly "
                                               "vystřeleny (sloupec „Hodnota“)."));
    // The fit is not handed the progress function, so the page is told of its start and its end
    // and of nothing between.
    call.Progress(0, 1);
    LadderFit fit = FitLadder(gun.Inputs, request, strings);
    call.Progress(1, 1);
    const std::vector<int> fields = LadderFitFields(request);
    // Predictions and values are used below for a fitted result alone. Any other outcome ends the
    // command with a message, and the ladder stored before stays.
    if (fit.Fit.Result != CalibrationResult::Outcome::Fitted) {
        std::vector<std::string> inputs;
        for (int field : fields)
            inputs.emplace_back(InputLabel(field));
        ShowErrorAndAbort(CalibrationText(fit.Fit, inputs, names, measured));
    }
    // The predictions go in before the rows are used for the notebook, the table and the picture,
    // which would otherwise show the 0 put there earlier.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].String.Predicted = fit.Fit.Predicted[i];
    const ReportLadder ladder{gun.Name, request, rows, fit};
    // The new ladder replaces the ones stored before, so the notebook holds one at most after this
    // command.
    notebook.LadderFits = {NotebookLadderOf(ladder)};

    Json fitted = Json::array();
    for (std::size_t k = 0; k < fields.size() && k < fit.Fit.Values.size(); ++k)
        fitted.push_back(std::string(InputLabel(fields[k])) + " = " +
                         CellText(InputCell(fields[k], fit.Fit.Values[k]), call.DecimalSeparator));
    // The first row of this table holds the column titles. It is sent as "header" below and the
    // rest as "rows", so the table must never be empty.
    const Json table =
        Texts(LadderRows(std::string(InputLabel(request.VariedInput)), rows), call.DecimalSeparator);
    const LadderPicture picture = LadderPictureOf(gun.Name, request.VariedInput, rows, fit);
    return {{"notebook", NotebookObject(notebook)},
            {"fitted", std::move(fitted)},
            {"header", table[0]},
            {"rows", Json(table.begin() + 1, table.end())},
            {"picture",
             {{"title", picture.Title},
              {"xTitle", picture.XTitle},
              {"yTitle", picture.YTitle},
              {"stringsLegend", picture.StringsLegend},
              {"curveLegend", picture.CurveLegend},
              {"stringsColour", ColourText(LadderStringColour)},
              {"curveColour", ColourText(LadderCurveColour)},
              {"values", picture.Values},
              {"means", picture.Means},
              {"deviations", picture.StandardDeviations},
              {"curveInput", Numbers(picture.CurveInput)},
              {"curveVelocity", Numbers(picture.CurveVelocity)}}}};
}

} // namespace ferolka::web

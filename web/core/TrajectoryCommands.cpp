/*
 * Answers the page's calls about a pellet's flight: the catalogue, the table with its curves, the
 * printable range card, the BC fit from two measured velocities and the comparison of pellets for
 * one gun. Commands that need a whole flight go through ReadFlight, which lays the typed texts
 * over the notebook's request, settles the muzzle velocity and lists the distances. Later steps
 * read that merged request, not the call's texts. TrajectoryCommand returns a refused setting as
 * part of its answer, while the other commands end with the message. No state is carried from one
 * call to the next.
 */
#include "web/core/TrajectoryCommands.h"

#include <algorithm>
#include <array>
#include <optional>

#include "analysis/BallisticFit.h"
#include "analysis/BatchRunner.h"
#include "analysis/PelletChoice.h"
#include "analysis/ScopeAim.h"
#include "analysis/Statistics.h"
#include "engine/InputFields.h"
#include "files/PelletCatalogue.h"
#include "frontend/CommandBoundary.h"
#include "frontend/GunReport.h"
#include "frontend/PelletChoiceRows.h"
#include "frontend/PelletTexts.h"
#include "frontend/RangeCard.h"
#include "frontend/ShownPrecision.h"
#include "frontend/TrajectoryCells.h"
#include "frontend/TrajectoryFields.h"
#include "frontend/TrajectoryTexts.h"
#include "platform/NumberText.h"
#include "platform/TrimmedText.h"
#include "web/core/ReportCommands.h"
#include "web/core/SessionCommands.h"

namespace ferolka::web {
namespace {

// Looks a text up in the "TrajectoryTab" context, so it suits only texts marked with that context.
// One from elsewhere needs its own Translate call, as the "PelletsCommand" heading in
// PelletChoiceCommand has.
std::string Text(const char* czech) {
    return std::string(Translate("TrajectoryTab", czech));
}

// The window's labels and buttons, as its form has them (the '&' of a shortcut the page drops).
constexpr std::array TrajectoryPageTexts = {
    PageText{"title", TextToTranslate("TrajectoryTab", "Dráha")},
    PageText{"velocityBox", TextToTranslate("TrajectoryTab", "Úsťová rychlost")},
    PageText{"gunOn", TextToTranslate("TrajectoryTab", "Z &převzaté zbraně")},
    PageText{"stringOn", TextToTranslate("TrajectoryTab", "Ze &série:")},
    PageText{"typedOn", TextToTranslate("TrajectoryTab", "Zadan&á [m/s]:")},
    PageText{"gunVelocity", TextToTranslate("TrajectoryTab", "Úsťová rychlost z výstřelu převzaté zbraně")},
    PageText{"pelletBox", TextToTranslate("TrajectoryTab", "Střela")},
    PageText{"pellet", TextToTranslate("TrajectoryTab", "Stř&ela:")},
    PageText{"typed", TextToTranslate("TrajectoryTab", "(zadaná)")},
    PageText{"pellet_mass_g", TextToTranslate("TrajectoryTab", "&Hmotnost [g]:")},
    PageText{"bc", TextToTranslate("TrajectoryTab", "&BC:")},
    PageText{"law", TextToTranslate("TrajectoryTab", "&Odpor:")},
    PageText{"fitBc", TextToTranslate("TrajectoryTab", "&Změřit BC")},
    PageText{"conditionsBox", TextToTranslate("TrajectoryTab", "Nastřelení a podmínky")},
    PageText{"zero_m", TextToTranslate("TrajectoryTab", "&Nastřelení [m]:")},
    PageText{"sight_height_mm", TextToTranslate("TrajectoryTab", "Výška &mířidel [mm]:")},
    PageText{"wind_m_s", TextToTranslate("TrajectoryTab", "Boční &vítr [m/s]:")},
    PageText{"wind_from_hour", TextToTranslate("TrajectoryTab", "Vítr od [h]:")},
    PageText{"temperature_C", TextToTranslate("TrajectoryTab", "&Teplota [°C]:")},
    PageText{"pressure_hPa", TextToTranslate("TrajectoryTab", "T&lak [hPa]:")},
    PageText{"range_from_m", TextToTranslate("TrajectoryTab", "Vzdálenost &od [m]:")},
    PageText{"range_to_m", TextToTranslate("TrajectoryTab", "Vzdálenost &do [m]:")},
    PageText{"range_step_m", TextToTranslate("TrajectoryTab", "&Krok [m]:")},
    PageText{"click", TextToTranslate("TrajectoryTab", "Klik:")},
    PageText{"clickUnit", TextToTranslate("TrajectoryTab", "Jednotka kliku")},
    PageText{"kill_zone_mm", TextToTranslate("TrajectoryTab", "Zóna zásahu [mm]:")},
    PageText{"rangeCard", TextToTranslate("TrajectoryTab", "Karta vzdáleností…")},
    PageText{"comparePellets", TextToTranslate("TrajectoryTab", "Po&rovnat střely")},
    PageText{"saveCsv", TextToTranslate("TrajectoryTab", "Uložit &CSV…")},
    PageText{"computing", TextToTranslate("TrajectoryTab", "Počítá se…")},
    PageText{"table", TextToTranslate("TrajectoryTab", "Tabulka dráhy")},
    PageText{"pelletTable", TextToTranslate("TrajectoryTab", "Porovnání střel")},
    PageText{"fitTable", TextToTranslate("TrajectoryTab", "Naměřená a modelová rychlost v dálce")},
    PageText{"dropChart", TextToTranslate("TrajectoryTab", "Graf poklesu")},
    PageText{"energyChart", TextToTranslate("TrajectoryTab", "Graf energie")},
    PageText{"distance", TextToTranslate("TrajectoryTab", "Vzdálenost [m]")},
    PageText{"height", TextToTranslate("TrajectoryTab", "Výška nad záměrnou [mm]")},
    PageText{"energy", TextToTranslate("TrajectoryTab", "Energie [J]")},
    PageText{"hint", TextToTranslate("TrajectoryTab", "Zadejte rychlost, hmotnost a BC střely vlevo.")},
    PageText{"nearDistance", TextToTranslate("TrajectoryTab", "Vzdálenost blízko [m]:")},
    PageText{"nearVelocity", TextToTranslate("TrajectoryTab", "Rychlost blízko [m/s]:")},
    PageText{"farDistance", TextToTranslate("TrajectoryTab", "Vzdálenost v dálce [m]:")},
    PageText{"farVelocity", TextToTranslate("TrajectoryTab", "Rychlost v dálce [m/s]:")},
    PageText{"ownCatalogue", TextToTranslate("TrajectoryTab", "Vlastní katalog střel…")},
    PageText{"print", TextToTranslate("TrajectoryTab", "Tisk…")},
    PageText{"stop", TextToTranslate("TrajectoryTab", "Zastavit")},
};

// Some keys here, such as "title" and "table", stand in the tab's array too; the two sets are told
// apart by the group names they are returned under.
constexpr std::array PelletDialogPageTexts = {
    PageText{"title", TextToTranslate("PelletDialog", "Střela z katalogu")},
    PageText{"calibre", TextToTranslate("PelletDialog", "&Ráže:")},
    PageText{"all", TextToTranslate("PelletDialog", "Všechny ráže")},
    PageText{"table", TextToTranslate("PelletDialog", "Střely z katalogu")},
    PageText{"problems", TextToTranslate("PelletDialog", "Chyby katalogu")},
};

// The law box's items, as the window's (TrajectoryTab.ui).
constexpr std::array LawNames = {"G1", "const", "G7"};

// A law name that StandardDragLaw does not know falls back to G1 instead of ending the call. The
// flight and the BC fit both take their law from here, so a fitted BC belongs to the same law the
// table is then computed with.
DragLaw LawOf(const TrajectoryRequest& request) {
    return StandardDragLaw(request.DragLaw).value_or(DragLaw::G1());
}

// Only the user's file is replaced by the call's "catalogue"; the other paths in files stay as the
// program has them. The catalogue is loaded on each use, so a command that needs it twice should
// keep the result.
PelletCatalogue CatalogueOf(const PageCall& call) {
    PelletFiles files = PelletFilesOfThisProgram();
    if (call.Arguments.contains("catalogue")) files.User = TextArgument(call, "catalogue");
    return LoadPelletCatalogue(files);
}

// Returns a reference into the call's arguments, or to a static empty object when no "fields"
// came, so the result is valid as long as the call is. A missing "fields" means that nothing was
// typed; one of another type ends the command.
const Json& FieldTexts(const PageCall& call) {
    static const Json none = Json::object();
    const auto found = call.Arguments.find("fields");
    if (found == call.Arguments.end()) return none;
    if (!found->is_object()) ShowErrorAndAbort("wrong argument \"fields\"");
    return *found;
}

// A settings' problem: its message and the field's key ("" for none).
struct Problem {
    std::string Message, Field;
};

// The flight of the call's settings, as the tab reads its fields: the mass first, then where the
// velocity comes from, then the rest in the table's order.
struct Flight {
    // Book.Trajectory holds the notebook's request with the typed numbers read so far, even when
    // Refused is set. Inputs and Ranges are to be used only when Refused is empty, since reading
    // stops at the first problem.
    Notebook Book;
    TrajectoryInputs Inputs;
    std::vector<double> Ranges;
    std::optional<Problem> Refused;
};

// One field with something other than blanks is enough for a gun to count as taken; an empty list,
// or fields of spaces alone, does not. Whether the texts are usable numbers is not decided here.
bool GunTaken(const NotebookGun& gun) {
    for (const std::string& field : gun.Fields)
        if (!Trimmed(field).empty()) return true;
    return false;
}

std::string NoGunText() {
    return Text(TextToTranslate("TrajectoryTab", "Nejdřív převezměte zbraň z okna výpočtu („Převzít“)."));
}

// Ends the command when no gun was taken. MuzzleVelocity therefore tests GunTaken itself first, so
// that it can report the same message as a Problem and let TrajectoryCommand still answer.
WeaponInputs GunOf(const PageCall& call, const Notebook& book) {
    if (!GunTaken(book.Gun)) ShowErrorAndAbort(NoGunText());
    // The notebook keeps the texts as they were typed; they convert in the page's separator, as
    // the session's do.
    return RequireInputs(WithSeparator(book.Gun.Fields, call.DecimalSeparator), book.Gun.WeaponName,
                         call.DecimalSeparator);
}

// Reads the field of key into the request; false with the problem when it does not read.
bool ReadField(const PageCall& call, std::string_view key, TrajectoryRequest& request, Flight& flight) {
    // Walks the table to the entry with this key; a key the table does not have reads as true and
    // changes nothing. A text that was typed must read as a number, even an empty one, while a
    // field absent from "fields" keeps the notebook's value without being checked here.
    const Json& texts = FieldTexts(call);
    for (const TrajectoryField& field : TrajectoryFields()) {
        if (field.Key != key) continue;
        const auto found = texts.find(field.Key);
        if (found == texts.end()) return true; // not typed: the notebook's value
        if (!found->is_string()) ShowErrorAndAbort("wrong argument \"fields\"");
        const FieldNumber number =
            ReadTrajectoryField(field, found->get<std::string>(), call.DecimalSeparator);
        if (!number.Ok()) {
            flight.Refused = Problem{number.Problem, field.Key};
            return false;
        }
        // The number goes into the request itself, so the steps that follow see it there and need
        // not look at the texts again.
        field.Member(request) = number.Value;
    }
    return true;
}

// Gives the velocity from the gun's shot, from a chronograph string or from the typed field. On a
// problem it sets flight.Refused, and the returned number then means nothing: the caller must test
// Refused, not compare the result with 0.
double MuzzleVelocity(const PageCall& call, Flight& flight) {
    TrajectoryRequest& request = flight.Book.Trajectory;
    if (request.Source == VelocitySource::Model) {
        if (!GunTaken(flight.Book.Gun)) {
            flight.Refused = Problem{NoGunText(), ""};
            return 0;
        }
        const WeaponInputs gun = GunOf(call, flight.Book);
        // The mass is checked here because the gun is about to be fired with it, before the
        // trajectory has a chance to judge it. Written as a negated range, the test also turns
        // away a NaN. The flight with velocity 0 serves only to word the message.
        if (!(request.PelletMassG > 0 && request.PelletMassG <= MostPelletMassG)) {
            TrajectoryResult refused;
            refused.Outcome = TrajectoryOutcome::BadMass;
            flight.Refused = Problem{TrajectoryText(refused, FlightOf(request, 0)), "pellet_mass_g"};
            return 0;
        }
        WeaponInputs inputs = gun;
        // The gun fires the tab's pellet mass, not the one in its own fields: a gun taken with
        // 0.55 g and a tab set to 0.67 g gives the velocity of a 0.67 g pellet, the same mass that
        // then flies.
        inputs.PelletMassG = request.PelletMassG;
        const BatchShot shot = ShotRunner().Run(inputs);
        if (!shot.Completed())
            flight.Refused =
                Problem{Text(TextToTranslate(
                            "TrajectoryTab",
                            "Výstřel převzaté zbraně s touto hmotností střely neskončil výsledkem.")),
                        ""};
        // Reached after an unfinished shot too; Refused is set by then and ReadFlight drops the
        // number.
        return shot.MuzzleVelocity;
    }
    if (request.Source == VelocitySource::Chronograph) {
        // String counts from 0: with two strings in the notebook, 0 and 1 pass while 2 and any
        // negative number are refused. With no strings at all, every index is refused, so the
        // indexing below stays in range.
        if (request.String < 0 || request.String >= static_cast<int>(flight.Book.Strings.size())) {
            flight.Refused =
                Problem{Text(TextToTranslate("TrajectoryTab",
                                             "Nejdřív otevřete soubor z chronografu na kartě Chronograf.")),
                        ""};
            return 0;
        }
        return Chronograph(flight.Book.Strings[request.String].Velocities).Mean;
    }
    // The typed velocity is read only for this source, so a wrong text left in its box does not
    // stop a flight that takes its velocity from the gun or a string.
    if (!ReadField(call, "velocity_m_s", request, flight)) return 0;
    return request.VelocityMs;
}

Flight ReadFlight(const PageCall& call) {
    Flight flight;
    flight.Book = NotebookArgument(call);
    TrajectoryRequest& request = flight.Book.Trajectory;
    // The mass has to be in the request before MuzzleVelocity runs, because the model shot is
    // fired with it. Read later, the shot would use the notebook's mass and the flight the typed
    // one.
    if (!ReadField(call, "pellet_mass_g", request, flight)) return flight;
    const double velocity = MuzzleVelocity(call, flight);
    if (flight.Refused) return flight;
    // The two keys left out have been dealt with above. Reading the velocity here as well would
    // refuse a flight over a box its source does not use. The first field that fails ends the
    // reading, so the page is told of one problem at a time.
    for (const TrajectoryField& field : TrajectoryFields())
        if (std::string_view(field.Key) != "pellet_mass_g" && std::string_view(field.Key) != "velocity_m_s" &&
            !ReadField(call, field.Key, request, flight))
            return flight;
    flight.Inputs = FlightOf(request, velocity);
    // Set after the assignment from FlightOf, which replaces the whole of Inputs and would
    // overwrite a law set earlier.
    flight.Inputs.Law = LawOf(request);
    const RangeSteps steps = request.Range();
    // Checked before RangePoints builds the list, so that a tiny step cannot make it huge: 0 to
    // 100 m by 0.0001 m would ask for about a million points. The problem is pinned to the step's
    // field.
    if (CheckRangeSteps(steps) == RangeStepsOutcome::TooManyPoints) {
        flight.Refused = Problem{RangeTooLongText(steps), "range_step_m"};
        return flight;
    }
    flight.Ranges = RangePoints(steps);
    return flight;
}

// The flight of the call, or the end of the command with its problem.
Flight RequireFlight(const PageCall& call) {
    Flight flight = ReadFlight(call);
    if (flight.Refused) ShowErrorAndAbort(flight.Refused->Message);
    return flight;
}

Json Rows(const CellRows& rows, char separator) {
    return CellTexts(rows, separator);
}

// A straight line given by its two ends. Equal y values make it level, like the sight line at 0;
// equal x values make it upright, like the zero line at the zeroing distance.
Json Line(double x0, double x1, double y0, double y1) {
    return {{"x", {x0, x1}}, {"y", {y0, y1}}};
}

// The chosen pellet of the catalogue, when the catalogue has it.
std::optional<Pellet> ChosenPellet(const PageCall& call, const TrajectoryRequest& request) {
    // An empty name means that no catalogue pellet was chosen, and the catalogue is then not
    // loaded at all.
    if (request.PelletName.empty()) return std::nullopt;
    // The loop's reference to Pellets keeps the temporary catalogue alive until the loop ends, and
    // since nobody else holds it, the match can be moved out. Of several pellets with the same
    // name the first one wins.
    for (Pellet& pellet : CatalogueOf(call).Pellets)
        if (pellet.Name == request.PelletName) return std::move(pellet);
    return std::nullopt;
}

// Reads one measured point. A missing or non-text member is a wrong call and is reported by the
// argument's name; a text that is no valid number is reported with the reader's own message.
VelocityAtDistance PointArgument(const PageCall& call, const char* name, const char* distanceName,
                                 const char* velocityName) {
    const auto found = call.Arguments.find(name);
    if (found == call.Arguments.end() || !found->is_object() ||
        !found->value("distance", Json()).is_string() || !found->value("velocity", Json()).is_string())
        ShowErrorAndAbort("wrong argument \"" + std::string(name) + "\"");
    const FieldNumber distance = ReadFieldWithin((*found)["distance"].get<std::string>(), distanceName,
                                                 call.DecimalSeparator, 0, FarthestRangeM);
    if (!distance.Ok()) ShowErrorAndAbort(distance.Problem);
    // Unlike the distance, which must lie within 0 and FarthestRangeM, the velocity is given no
    // bounds here; whether the two points make sense together is left to the outcome of the fit.
    const FieldNumber velocity =
        ReadFieldNumber((*found)["velocity"].get<std::string>(), velocityName, call.DecimalSeparator);
    if (!velocity.Ok()) ShowErrorAndAbort(velocity.Problem);
    return {distance.Value, velocity.Value};
}

} // namespace

PageTextGroup TrajectoryTexts() {
    return {"trajectory", "TrajectoryTab", TrajectoryPageTexts};
}

PageTextGroup PelletDialogTexts() {
    return {"pelletDialog", "PelletDialog", PelletDialogPageTexts};
}

Json PelletCatalogueCommand(const PageCall& call) {
    const PelletCatalogue catalogue = CatalogueOf(call);
    const char separator = call.DecimalSeparator;
    const std::vector<double> calibres = PelletCalibres(catalogue.Pellets);
    // The labels follow the order of calibres, so a pellet's calibreIndex picks its entry in
    // either list.
    Json calibreLabels = Json::array();
    for (double calibre : calibres)
        calibreLabels.push_back(ShortestRoundTrip(calibre, separator) + " mm");
    Json pellets = Json::array();
    for (const Pellet& pellet : catalogue.Pellets) {
        int calibreIndex = 0; // of the calibres: the dialog's list narrows the table by it
        // Matching goes through PelletsOfCalibre on a list of one, so the index follows the same
        // rule as the choice by calibre elsewhere. With calibres 4.5, 5.5 and 6.35, a 5.5 pellet
        // fails at 0 and stops at 1. The loop has no bound of its own: it relies on PelletCalibres
        // listing a match for every pellet it was given.
        while (PelletsOfCalibre({pellet}, calibres[calibreIndex]).empty())
            ++calibreIndex;
        // The mass goes out twice: "mass" as a text to show and "massField" as the shortest text
        // that reads back as the exact value, for filling the field. A pellet without a BC has
        // null for its law too, as the law says how a BC is to be read.
        pellets.push_back({
            {"name", pellet.Name},
            {"calibre", FloatToStr(pellet.CalibreMm, separator)},
            {"mass", FloatToStr(pellet.MassG, separator)},
            {"massField", ShortestRoundTrip(pellet.MassG, separator)},
            {"bc", pellet.Bc ? Json(ShortestRoundTrip(*pellet.Bc, separator)) : Json()},
            {"law", pellet.Bc ? Json(std::string(StandardDragLawName(FlightLaw(pellet.Law)))) : Json()},
            {"label", FillIn(Text(TextToTranslate("TrajectoryTab", "%1 – %2 mm, %3 g")),
                             {pellet.Name,
                              CellText(InputCell(FindInputField("CalibreMm"), pellet.CalibreMm), separator),
                              CellText(QuantityCell(ShownQuantity::PelletMass, pellet.MassG), separator)})},
            {"calibreIndex", calibreIndex},
        });
    }
    // Problems in the catalogue do not stop the command; their lines travel beside the pellets
    // that were loaded.
    Json problems = Json::array();
    for (const PelletProblem& problem : catalogue.Problems)
        problems.push_back(PelletProblemLine(problem));
    return {{"pellets", std::move(pellets)},
            {"calibres", std::move(calibreLabels)},
            {"laws", LawNames},
            {"clickUnits", ClickUnitNames},
            {"rows", Rows(PelletRows(catalogue.Pellets), separator)},
            {"problems", std::move(problems)}};
}

Json TrajectoryCommand(const PageCall& call) {
    // ReadFlight rather than RequireFlight, because a refusal is an ordinary answer here: the page
    // gets the message with the key of the field it concerns.
    const Flight flight = ReadFlight(call);
    // The session's strings, as the tab's list names them.
    Json strings = Json::array();
    // Built before the refusal is looked at, since the list is needed in that answer too: a flight
    // refused for its string can only be mended by choosing from it.
    for (const NotebookString& string : flight.Book.Strings)
        strings.push_back(FillIn(Text(TextToTranslate("TrajectoryTab", "%1 (průměr %2 m/s)")),
                                 {string.FileName, CellText(QuantityCell(ShownQuantity::Velocity,
                                                                         Chronograph(string.Velocities).Mean),
                                                            call.DecimalSeparator)}));
    if (flight.Refused)
        return {{"message", flight.Refused->Message},
                {"field", flight.Refused->Field},
                {"strings", std::move(strings)}};
    const TrajectoryResult result = ComputeTrajectory(flight.Inputs, flight.Ranges);
    // A failure of the flight as a whole belongs to no single field, hence the empty key.
    if (!result.Ok()) return {{"message", TrajectoryText(result, flight.Inputs)}, {"field", ""}};
    const char separator = call.DecimalSeparator;
    // The curves of a finer flight, as the command line's picture draws them.
    std::vector<double> range, height, energy;
    for (const TrajectoryPoint& point : ChartPoints(flight.Inputs, flight.Book.Trajectory.Range(), result)) {
        range.push_back(point.RangeM);
        // The flight has heights in metres and the chart shows millimetres, so 0.012 m becomes 12.
        height.push_back(point.HeightM * 1000);
        energy.push_back(point.EnergyJ);
    }
    const double limit = flight.Book.LegalLimitJ;
    // These are iterators into height, so at least one chart point is needed and the vector must
    // stay unchanged until zeroLine is built; that is why the answer copies height and range
    // instead of moving them. The zero line is stretched to include 0: heights from -120 to -5 mm
    // give a line from -120 to 0, which still meets the sight line, and heights from -120 to 15
    // give one from -120 to 15.
    const auto [lowest, highest] = std::minmax_element(height.begin(), height.end());
    return {
        {"trajectory", NotebookObject(flight.Book)["trajectory"]},
        {"strings", std::move(strings)},
        {"velocity",
         CellText(QuantityCell(ShownQuantity::Velocity, flight.Inputs.MuzzleVelocity, "m/s"), separator)},
        {"rows", Rows(TrajectoryCells(result, WindowTrajectoryColumns), separator)},
        {"drop", {{"x", range}, {"y", height}}},
        {"energy", {{"x", range}, {"y", energy}}},
        {"sightLine", Line(range.front(), range.back(), 0, 0)},
        {"zeroLine", Line(flight.Inputs.ZeroRangeM, flight.Inputs.ZeroRangeM, std::min(*lowest, 0.0),
                          std::max(*highest, 0.0))},
        {"limitLine", Line(range.front(), range.back(), limit, limit)},
        {"sightLabel", Text(TextToTranslate("TrajectoryTab", "záměrná"))},
        {"limitLabel",
         FillIn(Text(TextToTranslate("TrajectoryTab", "limit %1 J")), {FloatToStr(limit, separator)})},
    };
}

Json RangeCardCommand(const PageCall& call) {
    const Flight flight = RequireFlight(call);
    const TrajectoryRequest& request = flight.Book.Trajectory;
    RangeCardInputs card;
    card.Flight = flight.Inputs;
    // The card names the gun only when its shot gave the velocity; with a typed or measured one,
    // the gun in the notebook had no part in the flight.
    if (request.Source == VelocitySource::Model) card.Gun = flight.Book.Gun.WeaponName;
    // The name is taken only if this call's catalogue has the pellet, so a name left in the
    // notebook from another catalogue does not get onto the card.
    if (const std::optional<Pellet> pellet = ChosenPellet(call, request)) card.Pellet = pellet->Name;
    card.LawName = StandardDragLawName(card.Flight.Law);
    card.Range = request.Range();
    card.Click = request.Click;
    card.KillZoneMm = request.KillZoneMm;
    card.LimitJ = flight.Book.LegalLimitJ;
    const RangeCard computed = ComputeRangeCard(card);
    if (!computed.Table.Ok()) ShowErrorAndAbort(TrajectoryText(computed.Table, card.Flight));
    // The document is written with the page's decimal separator, while the CSV is made without
    // being told of it.
    return {{"document", DocumentObject(RangeCardDocument(card, computed, call.DecimalSeparator))},
            {"csv", RangeCardCsv(card, computed)}};
}

Json BallisticFitCommand(const PageCall& call) {
    Flight flight;
    flight.Book = NotebookArgument(call);
    TrajectoryRequest& request = flight.Book.Trajectory;
    // The fit needs just the air and the drag law from the tab, so ReadFlight is not used: a wrong
    // mass, velocity or range there does not hinder measuring a BC.
    for (const char* key : {"temperature_C", "pressure_hPa"})
        if (!ReadField(call, key, request, flight)) ShowErrorAndAbort(flight.Refused->Message);
    BallisticFitInputs inputs;
    inputs.Law = LawOf(request);
    inputs.Conditions = AirOf(request);
    inputs.Start = PointArgument(call, "near", TextToTranslate("TrajectoryTab", "Vzdálenost blízko [m]"),
                                 TextToTranslate("TrajectoryTab", "Rychlost blízko [m/s]"));
    // Further is a list, filled here with the one distant point the page sends.
    inputs.Further = {PointArgument(call, "far", TextToTranslate("TrajectoryTab", "Vzdálenost v dálce [m]"),
                                    TextToTranslate("TrajectoryTab", "Rychlost v dálce [m/s]"))};
    const BallisticFitResult result = FitBallisticCoefficient(inputs);
    if (result.Result != BallisticFitResult::Outcome::Fitted)
        ShowErrorAndAbort(BallisticFitText(result, inputs));
    // "bc" is meant for the tab's field and so follows the page's separator; "line" is worded
    // without it.
    return {{"bc", CellText(BallisticCoefficientCell(result.BallisticCoefficient), call.DecimalSeparator)},
            {"line", BallisticCoefficientLine(result.BallisticCoefficient)},
            {"rows", Rows(BallisticFitCells(result), call.DecimalSeparator)}};
}

Json PelletChoiceCommand(const PageCall& call) {
    Flight flight;
    flight.Book = NotebookArgument(call);
    // The gun is required before the flight is read. With a typed or chronograph velocity
    // ReadFlight never looks at the gun, so its absence would otherwise go unnoticed; this way it
    // is also reported ahead of any wrong field.
    const WeaponInputs gun = GunOf(call, flight.Book);
    // This replaces the whole flight, notebook included, so references into it may be taken only
    // from here on.
    flight = RequireFlight(call);
    const TrajectoryRequest& request = flight.Book.Trajectory;
    // The pellets are compared at a single distance, the far end of the tab's range.
    PelletChoiceInputs inputs = PelletChoiceOf(request, {request.RangeToM});
    inputs.Gun = gun;
    // The calibre is the gun's own, whatever pellet is chosen in the tab. An empty selection has
    // to end the command here, as there would be nothing to compare.
    const std::vector<Pellet> pellets = PelletsOfCalibre(CatalogueOf(call).Pellets, gun.CalibreMm);
    if (pellets.empty())
        ShowErrorAndAbort(
            FillIn(Text(TextToTranslate("TrajectoryTab", "Katalog nemá žádnou střelu ráže %1 mm.")),
                   {CellText(InputCell(FindInputField("CalibreMm"), gun.CalibreMm), call.DecimalSeparator)}));
    // A pellet at a time, so that the page hears how far the comparison has come; the shots are
    // the same as of one batch (a shot depends on its inputs alone).
    const std::vector<PelletCandidate> candidates = PelletCandidates(pellets);
    PelletChoice choice;
    // The rows are gathered from separate calls, so the distance, which belongs to the comparison
    // as a whole, is set by hand.
    choice.RangeM = inputs.RangeM;
    Json names = Json::array();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // Reported before the pellet is computed: with 8 candidates the loop goes from 0 of 8 to 7
        // of 8, and the call after it adds 8 of 8.
        call.Progress(static_cast<double>(i), static_cast<double>(candidates.size()));
        inputs.Pellets = {candidates[i]};
        // Inputs hold one pellet at a time and the result must have a row for it, as front() is
        // taken unchecked. Names grows in step with choice.Rows, in the order of the candidates.
        choice.Rows.push_back(ChoosePellet(inputs).Rows.front());
        names.push_back(candidates[i].Name);
    }
    call.Progress(static_cast<double>(candidates.size()), static_cast<double>(candidates.size()));
    // The text is looked up under "PelletsCommand" with its closing line break, which is part of
    // the text and has to stay for the lookup; Trimmed takes it off for the page below.
    const std::string heading =
        FillIn(Translate("PelletsCommand", "Zbraň: %1, ráže %2 mm; nastřeleno na %3 m, záměrná %4 mm\n"),
               {Trimmed(flight.Book.Gun.WeaponName), ShortestRoundTrip(gun.CalibreMm, call.DecimalSeparator),
                ShortestRoundTrip(request.ZeroM, call.DecimalSeparator),
                ShortestRoundTrip(request.SightHeightMm, call.DecimalSeparator)});
    return {{"heading", std::string(Trimmed(heading))},
            {"rows", Rows(PelletChoiceRows(choice), call.DecimalSeparator)},
            {"pellets", std::move(names)}};
}

} // namespace ferolka::web

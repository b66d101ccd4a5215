#include "frontend/TrajectoryFields.h"

#include <array>

#include "analysis/ScopeAim.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"

namespace ferolka {

namespace {

std::string Text(const char* czech) {
    return std::string(Translate("TrajectoryTab", czech));
}

// One field a line (clang-format would pack them).
// clang-format off
constexpr std::array Fields = {
    TrajectoryField{"pellet_mass_g", TextToTranslate("TrajectoryTab", "Hmotnost střely [g]"), FieldCheck::Any, 0, [](TrajectoryRequest& r) -> double& { return r.PelletMassG; }},
    TrajectoryField{"velocity_m_s", TextToTranslate("TrajectoryTab", "Úsťová rychlost [m/s]"), FieldCheck::Any, 0, [](TrajectoryRequest& r) -> double& { return r.VelocityMs; }},
    TrajectoryField{"bc", TextToTranslate("TrajectoryTab", "Balistický koeficient"), FieldCheck::Any, 0, [](TrajectoryRequest& r) -> double& { return r.BallisticCoefficient; }},
    TrajectoryField{"zero_m", TextToTranslate("TrajectoryTab", "Vzdálenost nastřelení [m]"), FieldCheck::Distance, 0, [](TrajectoryRequest& r) -> double& { return r.ZeroM; }},
    TrajectoryField{"sight_height_mm", TextToTranslate("TrajectoryTab", "Výška mířidel [mm]"), FieldCheck::Sight, 0, [](TrajectoryRequest& r) -> double& { return r.SightHeightMm; }},
    TrajectoryField{"wind_m_s", TextToTranslate("TrajectoryTab", "Boční vítr [m/s]"), FieldCheck::Any, 0, [](TrajectoryRequest& r) -> double& { return r.WindMs; }},
    TrajectoryField{"wind_from_hour", TextToTranslate("TrajectoryTab", "Vítr od [h]"), FieldCheck::Clock, 0, [](TrajectoryRequest& r) -> double& { return r.WindFromHour; }},
    TrajectoryField{"temperature_C", TextToTranslate("TrajectoryTab", "Teplota [°C]"), FieldCheck::Any, 0, [](TrajectoryRequest& r) -> double& { return r.TemperatureC; }},
    TrajectoryField{"pressure_hPa", TextToTranslate("TrajectoryTab", "Tlak [hPa]"), FieldCheck::Any, 0, [](TrajectoryRequest& r) -> double& { return r.PressureHPa; }},
    TrajectoryField{"range_from_m", TextToTranslate("TrajectoryTab", "Vzdálenost od [m]"), FieldCheck::Distance, 0, [](TrajectoryRequest& r) -> double& { return r.RangeFromM; }},
    TrajectoryField{"range_to_m", TextToTranslate("TrajectoryTab", "Vzdálenost do [m]"), FieldCheck::Distance, 0, [](TrajectoryRequest& r) -> double& { return r.RangeToM; }},
    TrajectoryField{"range_step_m", TextToTranslate("TrajectoryTab", "Krok [m]"), FieldCheck::Distance, 0, [](TrajectoryRequest& r) -> double& { return r.RangeStepM; }},
    TrajectoryField{"click", TextToTranslate("TrajectoryTab", "Klik"), FieldCheck::Positive, LargestClick, [](TrajectoryRequest& r) -> double& { return r.Click.Value; }},
    TrajectoryField{"kill_zone_mm", TextToTranslate("TrajectoryTab", "Zóna zásahu [mm]"), FieldCheck::Positive, WidestKillZoneMm, [](TrajectoryRequest& r) -> double& { return r.KillZoneMm; }},
};
// clang-format on

} // namespace

FieldNumber ReadFieldNumber(std::string_view text, const char* name, char separator) {
    const NumberReading reading = ReadNumber(std::string(text), separator);
    if (!reading.Ok()) return {0, Text(name) + ": " + NumberReadingText(reading, text)};
    return {reading.Value, {}};
}

FieldNumber ReadFieldWithin(std::string_view text, const char* name, char separator, double least,
                            double most) {
    FieldNumber number = ReadFieldNumber(text, name, separator);
    if (number.Ok() && !(number.Value >= least && number.Value <= most))
        number.Problem = Text(name) + ": " +
                         FillIn(Text(TextToTranslate("TrajectoryTab", "„%1“ je mimo rozsah %2 až %3")),
                                {text, FloatToStr(least, separator), FloatToStr(most, separator)});
    return number;
}

FieldNumber ReadFieldPositive(std::string_view text, const char* name, char separator, double most) {
    FieldNumber number = ReadFieldWithin(text, name, separator, 0, most);
    if (number.Ok() && !(number.Value > 0))
        number.Problem = Text(name) + ": " +
                         FillIn(Text(TextToTranslate("TrajectoryTab", "„%1“ musí být větší než 0")), {text});
    return number;
}

std::span<const TrajectoryField> TrajectoryFields() {
    return Fields;
}

FieldNumber ReadTrajectoryField(const TrajectoryField& field, std::string_view text, char separator) {
    switch (field.Check) {
    case FieldCheck::Distance:
        return ReadFieldWithin(text, field.Name, separator, 0, FarthestRangeM);
    case FieldCheck::Sight:
        return ReadFieldWithin(text, field.Name, separator, -HighestSightM * 1000, HighestSightM * 1000);
    case FieldCheck::Clock:
        return ReadFieldWithin(text, field.Name, separator, 0, MostClockHour);
    case FieldCheck::Positive:
        return ReadFieldPositive(text, field.Name, separator, field.Most);
    case FieldCheck::Any:
        break;
    }
    return ReadFieldNumber(text, field.Name, separator);
}

} // namespace ferolka

#include "frontend/SessionBar.h"

#include <array>
#include <memory>

#include "analysis/BatchRunner.h"
#include "engine/Calculation.h"
#include "engine/InputFields.h"
#include "frontend/CommandBoundary.h"
#include "frontend/InputLabels.h"
#include "frontend/ShownPrecision.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"
#include "platform/TrimmedText.h"

namespace ferolka {

namespace {

constexpr std::array TheLegalLimits = {
    LegalLimit{7.5, TextToTranslate("Tladeni", "Německo, značka F")},
    LegalLimit{8.13, TextToTranslate("Tladeni", "Spojené království, pistole (6 ft·lbf)")},
    LegalLimit{16, TextToTranslate("Tladeni", "Česko, bez zbrojního průkazu")},
    LegalLimit{16.27, TextToTranslate("Tladeni", "Spojené království, puška (12 ft·lbf)")},
};

} // namespace

TunedGun ConvertGun(std::string name, const FieldTexts& fields, char separator, double energyLimitJ) {
    auto scratch = std::make_unique<ModelParameters>();
    Require(ConvertFieldTexts(fields, separator, *scratch));
    TunedGun gun{std::move(name), {}, fields};
    gun.Inputs = RequireInputs(fields, gun.Name, separator);
    gun.Inputs.EnergyLimitJ = energyLimitJ;
    return gun;
}

std::vector<int> DifferingFields(const TunedGun& gun, const std::string& name, const FieldTexts& fields,
                                 char separator) {
    std::vector<int> differing;
    if (Trimmed(name) != Trimmed(gun.Name)) differing.push_back(-1);
    for (int field = 0; field < InputFieldCount; ++field) {
        const std::string& text = fields[field];
        if (text == gun.Fields[field]) continue;
        const NumberReading number = ReadNumber(text, separator);
        if (!number.Ok() || number.Value != gun.Inputs.*InputFieldMembers[field]) differing.push_back(field);
    }
    return differing;
}

std::string GunLine(const TunedGun& gun, char separator) {
    const std::string trimmed(Trimmed(gun.Name));
    const std::string name = trimmed.empty() ? std::string(Translate("Tladeni", "(bez názvu)")) : trimmed;
    const std::string calibre =
        CellText(InputCell(FindInputField("CalibreMm"), gun.Inputs.CalibreMm), separator);
    const std::string mass =
        CellText(InputCell(FindInputField("PelletMassG"), gun.Inputs.PelletMassG), separator);
    // Its shot, so that a change of any input shows here: one shot takes well under a millisecond.
    const BatchShot shot = ShotRunner().Run(gun.Inputs);
    if (!shot.Completed())
        return FillIn(Translate("Tladeni", "Zbraň: %1 – ráže %2 mm, střela %3 g"), {name, calibre, mass});
    return FillIn(Translate("Tladeni", "Zbraň: %1 – ráže %2 mm, střela %3 g: %4 m/s, %5 J"),
                  {name, calibre, mass,
                   CellText(QuantityCell(ShownQuantity::Velocity, shot.MuzzleVelocity), separator),
                   CellText(QuantityCell(ShownQuantity::Energy, shot.Summary.MuzzleEnergy), separator)});
}

std::string NoGunText() {
    return std::string(
        Translate("Tladeni", "Zbraň ladění zatím není: „Převzít“ ji převezme z okna výpočtu."));
}

FieldsComparison CompareFields(const std::optional<TunedGun>& gun, const std::string& name,
                               const FieldTexts& fields, char separator) {
    if (!gun) return {NoGunText(), {}, true};
    const std::vector<int> differing = DifferingFields(*gun, name, fields, separator);
    if (differing.empty())
        return {std::string(Translate("Tladeni", "Okno výpočtu má tytéž hodnoty.")), {}, false};
    FieldsComparison comparison;
    for (int field : differing) {
        if (field < 0) {
            comparison.Differences.push_back(
                FillIn(Translate("Tladeni", "název „%1“ místo „%2“"), {Trimmed(name), Trimmed(gun->Name)}));
            continue;
        }
        const NameAndUnit input = InputNameAndUnit(field);
        const std::string unit = input.Unit.empty() ? "" : " " + input.Unit;
        comparison.Differences.push_back(
            FillIn(Translate("Tladeni", "%1 %2 místo %3"),
                   {input.Name, std::string(Trimmed(fields[field])) + unit, gun->Fields[field] + unit}));
    }
    // The first difference in words, the rest counted.
    std::string first = comparison.Differences.front();
    if (differing.size() > 1)
        first =
            FillIn(Translate("Tladeni", "%1 (a další: %2)"), {first, std::to_string(differing.size() - 1)});
    comparison.Text =
        FillIn(Translate("Tladeni", "Okno výpočtu se liší: %1 – „Převzít“ je použije."), {first});
    comparison.StandsOut = true;
    return comparison;
}

std::string EnergyCeilingText(double limitJ, char separator) {
    return FillIn(Translate("Tladeni", "výpočet do %1 J"), {FloatToStr(limitJ, separator)});
}

std::span<const LegalLimit> LegalLimits() {
    return TheLegalLimits;
}

std::string LegalLimitText(double joules, char separator) {
    const std::string amount = FloatToStr(joules, separator) + " J";
    for (const LegalLimit& limit : TheLegalLimits)
        if (limit.Joules == joules) return amount + " – " + std::string(Translate("Tladeni", limit.Where));
    return amount;
}

} // namespace ferolka

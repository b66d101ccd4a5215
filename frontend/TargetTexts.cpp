#include "frontend/TargetTexts.h"

#include "frontend/InputLabels.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/ShownPrecision.h"
#include "frontend/SweepTexts.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"

namespace ferolka {

namespace {

// The form's own items (TargetTab.ui), so that the list and the goal read the same.
constexpr const char* MaximumTexts[] = {TextToTranslate("TargetTab", "rychlost střely"),
                                        TextToTranslate("TargetTab", "energie střely"),
                                        TextToTranslate("TargetTab", "účinnost")};
static_assert(std::size(MaximumTexts) == TargetMaximumCount);

ShownQuantity ShownOf(ShotQuantity quantity) {
    return SweepOutputQuantity(OutputOf(quantity));
}

} // namespace

std::string TargetMaximumText(TargetMaximum maximum) {
    return std::string(Translate("TargetTab", MaximumTexts[static_cast<int>(maximum)]));
}

int OutputOf(ShotQuantity quantity) {
    switch (quantity) {
    case ShotQuantity::Velocity:
        return Velocity;
    case ShotQuantity::Energy:
        return Energy;
    case ShotQuantity::Efficiency:
        break;
    }
    return Efficiency;
}

TargetAim AimOf(const TargetRequest& request, double limitJ, char decimalSeparator) {
    TargetAim aim;
    switch (request.Goal) {
    case TargetGoal::Energy:
        aim.Target = request.EnergyJ;
        aim.Goal = FillIn(Translate("Tladeni", "energie %1 J"), {FloatToStr(*aim.Target, decimalSeparator)});
        break;
    case TargetGoal::Velocity:
        aim.Quantity = ShotQuantity::Velocity;
        aim.Target = request.VelocityMs;
        aim.Goal =
            FillIn(Translate("Tladeni", "rychlost %1 m/s"), {FloatToStr(*aim.Target, decimalSeparator)});
        break;
    case TargetGoal::LimitLessMargin:
        aim.Target = limitJ * (1 - request.MarginPct / 100);
        aim.Goal =
            FillIn(Translate("Tladeni", "energie %1 J (limit %2 J bez %3 %)"),
                   {QuantityText(ShownQuantity::Energy, *aim.Target, decimalSeparator),
                    FloatToStr(limitJ, decimalSeparator), FloatToStr(request.MarginPct, decimalSeparator)});
        break;
    case TargetGoal::Maximum:
        aim.Quantity = static_cast<ShotQuantity>(request.Maximum);
        aim.Goal = FillIn(Translate("Tladeni", "nejvyšší %1"), {TargetMaximumText(request.Maximum)});
        break;
    }
    return aim;
}

std::string TargetAnswerText(const TargetAim& aim, const InputSearchResult& result, int field, double from,
                             double to, const BatchShot& answerShot, char decimalSeparator) {
    const ShownQuantity shown = ShownOf(aim.Quantity);
    const auto input = [&](double value) { return InputText(field, value, decimalSeparator); };
    const auto number = [&](ShownQuantity quantity, double value) {
        return QuantityText(quantity, value, decimalSeparator);
    };
    std::string text = FillIn(Translate("Tladeni", "Cíl: %1\n"), {aim.Goal});
    if (result.Result == InputSearchResult::Outcome::NoSignChange)
        return text +
               FillIn(
                   Translate("Tladeni", "V intervalu %1 až %2 cíl nenalezen: výsledek je tam %3 až %4."),
                   {input(from), input(to), number(shown, result.LowValue), number(shown, result.HighValue)});
    if (result.Result == InputSearchResult::Outcome::ShotFailed)
        return text +
               FillIn(Translate("Tladeni", "Výstřel při %1 = %2 skončil hlášením: %3"),
                      {std::string(InputLabel(field)), input(result.Input), OutcomeText(result.Failure)});
    // Shown to the precision of its unit; "Použít" writes the exact value.
    const NameAndUnit name = InputNameAndUnit(field);
    text += name.Name + " = " + InputText(field, result.Input, decimalSeparator, name.Unit) + "\n";
    if (answerShot.Completed())
        text += FillIn(Translate("Tladeni", "Rychlost střely: %1 m/s, energie %2 J, maximální tlak %3 "
                                            "MPa, účinnost %4 %"),
                       {number(ShownQuantity::Velocity, answerShot.MuzzleVelocity),
                        number(ShownQuantity::Energy, answerShot.Summary.MuzzleEnergy),
                        number(ShownQuantity::Pressure, answerShot.Summary.MaxPressure),
                        number(ShownQuantity::Efficiency, answerShot.Details.EfficiencyPct)});
    if (result.AcrossJumpInput)
        text += Translate("Tladeni", "\nCíl leží ve skoku výsledku (výpočet s pevným krokem); menší "
                                     "krok výpočtu skok zmenší.");
    if (result.NearAnEnd) text += Translate("Tladeni", "\nNejvyšší hodnota leží u kraje intervalu.");
    return text;
}

std::string TargetLineText(ShotQuantity quantity, double target, char decimalSeparator) {
    return FillIn(Translate("Tladeni", "cíl %1"),
                  {QuantityText(ShownOf(quantity), target, decimalSeparator)});
}

} // namespace ferolka

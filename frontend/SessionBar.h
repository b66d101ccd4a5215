#pragma once
// The bar above the tuning views, for the tuning window and the page alike: the gun they work on
// (the one "Převzít" converted from the calculation window's fields) with its shot, how the
// calculation window's fields differ from it, the legal limit chosen and the energy ceiling the
// shots are held to. The texts are in the user's language, the numbers with the separator given.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/WeaponInputs.h"

namespace ferolka {

// The gun the tuning views work on, as "Převzít" converted it.
struct TunedGun {
    std::string Name;
    WeaponInputs Inputs;
    FieldTexts Fields; // the texts it was converted from, as the calculation window held them
};

// name and fields converted as "Výpočet" converts them, in the same order, held to energyLimitJ; a
// text that does not convert ends the running command with the calculation's message.
TunedGun ConvertGun(std::string name, const FieldTexts& fields, char separator, double energyLimitJ);

// The fields (indices) whose texts in fields give another number than gun's (or another text where
// either is no number), in their order; -1 first when name differs from the gun's, blanks aside.
std::vector<int> DifferingFields(const TunedGun& gun, const std::string& name, const FieldTexts& fields,
                                 char separator);

// "Zbraň: NAME – ráže … mm, střela … g: … m/s, … J" with the gun's shot (without the shot's
// figures when it does not complete).
std::string GunLine(const TunedGun& gun, char separator);

// The calculation window's fields against the gun: the line shown (the hint to take one over when
// there is no gun), every difference in words (for the tooltip) and whether the line stands out
// (the views do not compute what the calculation window shows).
struct FieldsComparison {
    std::string Text;
    std::vector<std::string> Differences;
    bool StandsOut = false;
};
FieldsComparison CompareFields(const std::optional<TunedGun>& gun, const std::string& name,
                               const FieldTexts& fields, char separator);

// The line before a gun is taken over: the hint to take one.
std::string NoGunText();

// "výpočet do … J": the ceiling the gun's shots are held to.
std::string EnergyCeilingText(double limitJ, char separator);

// The legal limits a tuner keeps a gun under, in the list's order.
struct LegalLimit {
    double Joules;
    const char* Where; // Czech
};
std::span<const LegalLimit> LegalLimits();
// A limit as the list shows it: "7,5 J – Německo, značka F", or "… J" for one not in the list.
std::string LegalLimitText(double joules, char separator);

} // namespace ferolka

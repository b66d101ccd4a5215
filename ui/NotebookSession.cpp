#include "ui/NotebookSession.h"

#include <algorithm>

#include "analysis/ShotDetails.h"
#include "engine/Calculation.h"
#include "engine/InputFields.h"
#include "frontend/CommandBoundary.h"
#include "frontend/GunReport.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/Translation.h"
#include "platform/NumberText.h"
#include "platform/qt/LocaleSeparator.h"
#include "ui/EnergyCeiling.h"
#include "ui/TuningSession.h"
#include "ui/TuningTab.h"
#include "ui/Vstup1.h"

namespace ferolka {

Notebook NotebookOf(const TuningParts& parts) {
    Notebook notebook;
    if (const std::optional<TunedGun>& gun = parts.Session.Gun())
        notebook.Gun = {gun->Name, gun->Fields};
    else
        notebook.Gun = {parts.Calculation.WeaponName(), parts.Calculation.ReadFields()};
    notebook.LegalLimitJ = parts.Session.Limit();
    notebook.EnergyLimitJ =
        parts.Session.Gun() ? parts.Session.Gun()->Inputs.EnergyLimitJ : SavedEnergyCeiling();
    for (const std::shared_ptr<const KeptShot>& shot : parts.Session.KeptShots())
        notebook.KeptShots.push_back({{shot->Name, shot->Fields}, shot->Label});
    for (const LoadedString& loaded : parts.Session.Strings().Strings())
        notebook.Strings.push_back(NotebookStringOf(loaded));
    for (const TuningTab* tab : parts.Tabs)
        tab->SaveTo(notebook);
    return notebook;
}

std::shared_ptr<const KeptShot> RecomputeKeptShot(const NotebookKeptShot& kept, const std::string& fileName) {
    ShotOutcome outcome;
    std::shared_ptr<const KeptShot> shot =
        ComputeKeptShot(kept.Gun.WeaponName, LocalFieldTexts(kept.Gun.Fields), kept.Label, outcome);
    if (!shot)
        ShowErrorAndAbort(fileName + ": " +
                          FillIn(Translate("Tladeni", "výstřel %1 k porovnání nelze spočítat: %2"),
                                 {kept.Label, OutcomeText(outcome)}));
    return shot;
}

void ApplyNotebook(const Notebook& notebook, TuningParts& parts, const std::string& fileName) {
    const FieldTexts gunFields = LocalFieldTexts(notebook.Gun.Fields);
    {
        // Converted as "Převzít" converts them, so that taking the gun over below cannot fail.
        auto scratch = std::make_unique<ModelParameters>();
        const ShotOutcome converted = ConvertFieldTexts(gunFields, DecimalSeparator(), *scratch);
        if (!converted.Completed()) ShowErrorAndAbort(fileName + ": " + OutcomeText(converted));
    }
    // The notebook's ceiling becomes the program's, for its gun and its kept shots alike.
    SaveEnergyCeiling(notebook.EnergyLimitJ);
    std::vector<std::shared_ptr<const KeptShot>> kept;
    for (const NotebookKeptShot& shot : notebook.KeptShots)
        kept.push_back(RecomputeKeptShot(shot, fileName));

    // The gun first: taking it over sets the tabs' ranges around it, which the settings then replace.
    parts.Calculation.SetFields(notebook.Gun.WeaponName, gunFields);
    parts.TakeGun();
    parts.Session.SetLimit(notebook.LegalLimitJ);

    ChronographStringsModel& strings = parts.Session.Strings();
    strings.Clear();
    for (const NotebookString& string : notebook.Strings) {
        LoadedString loaded = LoadedStringOf(string);
        strings.Add(std::move(loaded.Name), std::move(loaded.String), loaded.LadderValue);
    }

    for (TuningTab* tab : parts.Tabs)
        tab->LoadFrom(notebook);

    parts.Session.ForgetAll();
    for (std::shared_ptr<const KeptShot>& shot : kept)
        parts.Session.Keep(std::move(shot));
}

NotebookString NotebookStringOf(const LoadedString& loaded) {
    NotebookString string = NotebookStringOf(loaded.Name, loaded.String);
    string.PelletMassG = loaded.MassG > 0 ? std::optional(loaded.MassG) : std::nullopt;
    string.LadderValue = loaded.LadderValue;
    return string;
}

LoadedString LoadedStringOf(const NotebookString& string) {
    LoadedString loaded;
    loaded.Name = string.FileName;
    loaded.String.Format = string.Format;
    loaded.String.Unit = string.Unit;
    loaded.String.Velocities = string.Velocities;
    loaded.String.PelletMassG = string.PelletMassG;
    loaded.String.Downrange = string.Downrange;
    loaded.String.Device = string.Device;
    loaded.MassG = string.PelletMassG.value_or(0);
    loaded.LadderValue = string.LadderValue;
    return loaded;
}

FieldTexts LocalFieldTexts(FieldTexts fields) {
    const char separator = DecimalSeparator();
    const char other = separator == ',' ? '.' : ',';
    for (std::string& text : fields) {
        if (ReadNumber(text, separator).Ok()) continue;
        std::string swapped = text;
        std::replace(swapped.begin(), swapped.end(), other, separator);
        if (ReadNumber(swapped, separator).Ok()) text = std::move(swapped);
    }
    return fields;
}

} // namespace ferolka

#include "engine/Calculation.h"

#include <algorithm>
#include <string>

#include "engine/InputFields.h"
#include "engine/ParameterFormulas.h"
#include "platform/Errors.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

namespace ferolka {

namespace {

// Reads the field texts in the command's order; a text is converted every time a slot needs it.
class FieldReader {
  public:
    FieldReader(const FieldTexts& fields, char decimalSeparator)
        : fields_(fields), decimalSeparator_(decimalSeparator) {}

    // Field by its control number, Edit1 to Edit16.
    double operator()(int editNumber) const { return StrToFloat(fields_[editNumber - 1], decimalSeparator_); }

  private:
    const FieldTexts& fields_;
    char decimalSeparator_;
};

// The same reads from inputs converted before: a batch of shots varies numbers, not texts.
class InputReader {
  public:
    explicit InputReader(const WeaponInputs& inputs) : inputs_(inputs) {}

    double operator()(int editNumber) const { return inputs_.*InputFieldMembers[editNumber - 1]; }

  private:
    const WeaponInputs& inputs_;
};

// A slot keeps its old value when its derivation faults, as it would under a trapping FPU.
void Store(double& slot, double value) {
    CheckFloatingPointFaults();
    slot = value;
}

// One derivation order for texts and numbers, so both give the same slots, faults and messages.
template <class Reader> void DeriveInCommandOrder(const Reader& edit, ModelParameters& p) {
    Store(p.BoreDiameter, formulas::BoreDiameter(edit(1)));
    Store(p.BoreArea, formulas::BoreArea(edit(1)));
    Store(p.PelletMass, formulas::PelletMass(edit(2)));
    Store(p.BarrelLength, formulas::BarrelLength(edit(3)));
    Store(p.BarrelResistance, edit(4));
    Store(p.StartPressure, formulas::StartPressure(edit(5)));
    Store(p.PistonMass, edit(6));
    Store(p.PistonArea, formulas::PistonArea(edit(7)));
    Store(p.FrictionCoefficient, edit(8));
    {
        const double sealThicknessMm = edit(9);
        Store(p.SealArea, formulas::SealArea(sealThicknessMm, edit(7)));
    }
    Store(p.SpringMass, edit(10));
    Store(p.MinSpringForce, edit(11));
    // The spring rate divides by the stroke: check it before dividing.
    if (!(edit(13) > 0)) ShowErrorAndAbort(std::string(InvalidParametersText));
    {
        const double maxSpringForceN = edit(12);
        Store(p.SpringRate, formulas::SpringRate(maxSpringForceN, p.MinSpringForce, edit(13)));
    }
    Store(p.Stroke, formulas::Stroke(edit(13)));
    Store(p.AdiabaticExponent, edit(14));
    Store(p.AtmosphericPressure, formulas::AtmosphericPressure(edit(15)));
    Store(p.TimeStep, formulas::TimeStep(edit(16)));
}

} // namespace

void ConvertFieldTexts(const FieldTexts& fields, char decimalSeparator, ModelParameters& parameters) {
    ClearFloatingPointFaults();
    DeriveInCommandOrder(FieldReader(fields, decimalSeparator), parameters);
}

void ConvertInputs(const WeaponInputs& inputs, ModelParameters& parameters) {
    ClearFloatingPointFaults();
    DeriveInCommandOrder(InputReader(inputs), parameters);
}

bool ParametersValid(const ModelParameters& p) {
    // The tests are on the derived values: a negative piston diameter passes as long as the
    // seal thickness is negative too, since only the areas enter the model.
    const double mustBePositive[] = {
        p.BoreDiameter,
        p.BoreArea,
        p.PelletMass,
        p.BarrelLength,
        p.BarrelResistance,
        p.StartPressure,
        p.PistonMass,
        p.PistonArea,
        p.FrictionCoefficient,
        p.SealArea,
        p.SpringMass,
        p.MinSpringForce,
        p.SpringRate,
        p.Stroke,
        p.AdiabaticExponent,
        p.AtmosphericPressure,
        p.TimeStep,
    };
    return std::all_of(std::begin(mustBePositive), std::end(mustBePositive), [](double v) { return v > 0; });
}

void ClearHistories(ShotHistory& history) {
    std::fill(std::begin(history.Time), std::end(history.Time), 0.0);
    std::fill(std::begin(history.PistonTravel), std::end(history.PistonTravel), 0.0);
    std::fill(std::begin(history.PistonVelocity), std::end(history.PistonVelocity), 0.0);
    std::fill(std::begin(history.PelletTravel), std::end(history.PelletTravel), 0.0);
    std::fill(std::begin(history.PelletVelocity), std::end(history.PelletVelocity), 0.0);
    std::fill(std::begin(history.Pressure), std::end(history.Pressure), 0.0);
}

void ToDisplayUnits(ShotHistory& history) {
    for (int i = 0; i <= history.StepCount; ++i) {
        history.Time[i] = history.Time[i] * 1000;
        history.PelletTravel[i] = history.PelletTravel[i] * 1000;
        history.PistonTravel[i] = history.PistonTravel[i] * 1000;
        history.Pressure[i] = history.Pressure[i] * 0.000001;
    }
}

double MuzzleVelocity(const ShotHistory& history) {
    // A run never ends with a negative count (a muzzle in the first step is refused), but a
    // history that has held no shot yet must not be read before its first entry.
    return history.StepCount >= 0 ? history.PelletVelocity[history.StepCount] : 0.0;
}

ShotSummary ComputeSummary(const ShotHistory& history, const ModelParameters& parameters) {
    ShotSummary summary;
    // The muzzle entry itself is not part of the maxima.
    for (int i = 0; i < history.StepCount; ++i) {
        if (history.Pressure[i] > summary.MaxPressure) summary.MaxPressure = history.Pressure[i];
        if (history.PistonVelocity[i] > summary.MaxPistonVelocity)
            summary.MaxPistonVelocity = history.PistonVelocity[i];
        if (history.Temperature[i] > summary.MaxTemperature) summary.MaxTemperature = history.Temperature[i];
    }
    const double velocity = MuzzleVelocity(history);
    summary.MuzzleEnergy = 0.5 * parameters.PelletMass * velocity * velocity;
    return summary;
}

SummaryLines FormatSummaryLines(const ShotHistory& history, const ShotSummary& summary) {
    return {
        std::string(53, '-'),
        " Počet kroků:        " + FormatInteger(history.StepCount, 9, 0) + " ",
        " Maximální tlak:      " + FormatFixed(summary.MaxPressure, 9, 2) + "  MPa",
        " Max. rychlost pístu: " + FormatFixed(summary.MaxPistonVelocity, 7, 2) + "  m/s",
        " Max. teplota:         " + FormatFixed(summary.MaxTemperature, 7, 2) + "  K",
        " Rychlost střely:   " + FormatFixed(MuzzleVelocity(history), 9, 2) + "  m/s",
        " Energie střely:      " + FormatFixed(summary.MuzzleEnergy, 9, 2) + "  J",
    };
}

ShotSummary CalculateInputs(const WeaponInputs& inputs, ModelParameters& parameters, ShotHistory& history) {
    ClearFloatingPointFaults();
    ConvertInputs(inputs, parameters);
    if (!ParametersValid(parameters)) ShowErrorAndAbort(std::string(InvalidParametersText));
    CompleteModelParameters(parameters);
    CheckFloatingPointFaults();

    // No clearing: every entry a completed shot is read from is written by its own run.
    IntegrateShot(parameters, history);
    ToDisplayUnits(history);
    CheckFloatingPointFaults();
    const ShotSummary summary = ComputeSummary(history, parameters);
    CheckFloatingPointFaults();
    return summary;
}

SummaryLines Calculate(const FieldTexts& fields, char decimalSeparator, ModelParameters& parameters,
                       ShotHistory& history, ShotSummary& summary, const std::function<void()>& plot) {
    ClearFloatingPointFaults();
    ConvertFieldTexts(fields, decimalSeparator, parameters);
    if (!ParametersValid(parameters)) ShowErrorAndAbort(std::string(InvalidParametersText));
    CompleteModelParameters(parameters);
    CheckFloatingPointFaults();

    ClearHistories(history);
    IntegrateShot(parameters, history);
    ToDisplayUnits(history);
    CheckFloatingPointFaults();

    if (plot) plot();
    const ShotSummary computed = ComputeSummary(history, parameters);
    CheckFloatingPointFaults();
    summary = computed;
    return FormatSummaryLines(history, summary);
}

} // namespace ferolka

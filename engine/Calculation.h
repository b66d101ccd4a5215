#pragma once
// The calculate command without its window: field texts in, the shot and its summary out.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/EquationsOfMotion.h"
#include "engine/ModelParameters.h"
#include "engine/ShotHistory.h"
#include "engine/ShotIntegrator.h"
#include "engine/ShotSummary.h"
#include "engine/WeaponInputs.h"

namespace ferolka {

inline constexpr std::string_view InvalidParametersText = "Jeden nebo více parametrů špatně zadány.";

using SummaryLines = std::array<std::string, 7>;

// Converts the sixteen field texts (StrToFloat with decimalSeparator) and derives each slot as
// soon as its fields are converted, in the command's order: Edit1 (twice), 2-11, the stroke
// check on Edit13, Edit12 and 13, 13, 14, 15, 16. A bad text throws ConvertError at the first
// bad field met in that order, an overflowing value FloatingPointError; slots derived before
// it keep their new values. A stroke that is not positive ends with InvalidParametersText
// through ShowErrorAndAbort before the spring rate divides by it. Clears the floating-point
// flags first.
void ConvertFieldTexts(const FieldTexts& fields, char decimalSeparator, ModelParameters& parameters);

// ConvertFieldTexts for inputs whose texts were converted before (each text converted once
// gives the same number every time): the same slots in the same order, with the same faults and
// the same early stroke check, bit for bit what the texts would give.
void ConvertInputs(const WeaponInputs& inputs, ModelParameters& parameters);

// True when all seventeen derived values the model divides by or relies on are positive.
bool ParametersValid(const ModelParameters& parameters);

// Sets the six histories the command clears (all but Temperature) to zero over their capacity.
void ClearHistories(ShotHistory& history);

// Converts entries 0..StepCount of Time, PelletTravel, PistonTravel and Pressure in place from
// s, m, m, Pa to ms, mm, mm, MPa.
void ToDisplayUnits(ShotHistory& history);

// The summary of a shot in display units: maxima over entries 0..StepCount-1 (starting at 0,
// so never negative) and the energy at the muzzle velocity.
ShotSummary ComputeSummary(const ShotHistory& history, const ModelParameters& parameters);

// PelletVelocity[StepCount], m/s.
double MuzzleVelocity(const ShotHistory& history);

// The seven lines the command appends to the result memo.
SummaryLines FormatSummaryLines(const ShotHistory& history, const ShotSummary& summary);

// The calculate command on converted inputs, for batches of shots: ConvertInputs, validation,
// CompleteModelParameters, IntegrateShot, display units and the summary, bit for bit what
// Calculate gives for the texts the inputs were converted from, with the same messages and
// throws. The histories are not cleared first: entries past the shot keep older values (no
// reader of a completed shot looks there). Allocates nothing unless it fails.
ShotSummary CalculateInputs(const WeaponInputs& inputs, ModelParameters& parameters, ShotHistory& history);

// The whole calculate command minus its window: conversion, early stroke check, validation
// (InvalidParametersText through ShowErrorAndAbort), CompleteModelParameters, clearing of the
// six histories, IntegrateShot, display units, plot (the window's axis handler; may be empty),
// the summary, and the seven memo lines returned. Clears the floating-point flags first.
// On failure it throws (SilentAbort after a message, ConvertError, FloatingPointError); the
// summary and StepCount then keep their previous values, and the histories are untouched by a
// conversion or validation failure and hold the interrupted run's entries (SI) after a limit.
SummaryLines Calculate(const FieldTexts& fields, char decimalSeparator, ModelParameters& parameters,
                       ShotHistory& history, ShotSummary& summary, const std::function<void()>& plot = {});

} // namespace ferolka

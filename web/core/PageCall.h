#pragma once
// One call of the page into the core: a command's name, its arguments and the page's language and
// decimal separator, as JSON; the answer is JSON too. Files travel through the module's own file
// system (the page writes what the user chose under /in and takes what a command wrote under
// /out), so that reports and notebooks are read and written by the readers and writers the
// desktop uses, byte for byte.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/WeaponInputs.h"

namespace ferolka::web {

using Json = nlohmann::ordered_json;

// How far a long job has come (done of total); the page shows it and may stop the job.
using ProgressReport = std::function<void(double done, double total)>;

struct PageCall {
    const Json& Arguments;
    char DecimalSeparator; // of the page's language: ',' in Czech, '.' in English
    const ProgressReport& Progress;
};

// A command's answer. A command that cannot go on ends through the command boundary
// (ShowErrorAndAbort), and the page gets the message instead.
using PageHandler = Json (*)(const PageCall& call);

// An argument of the call: a text, a number or a list of texts; a missing or wrong one ends the
// command with a message naming it.
std::string TextArgument(const PageCall& call, std::string_view name);
double NumberArgument(const PageCall& call, std::string_view name);
int WholeArgument(const PageCall& call, std::string_view name);
// "fields": the sixteen texts of the calculation view, in its order.
FieldTexts FieldsArgument(const PageCall& call);

} // namespace ferolka::web

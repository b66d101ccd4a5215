/*
 * Takes a command's arguments out of the call's JSON, testing first that the argument is there and
 * then that it has the right type. Either test ends the command with a message naming the
 * argument, so a value that is returned has passed both and its caller needs no test of its own.
 */
#include "web/core/PageCall.h"

#include <cmath>

#include "frontend/CommandBoundary.h"

namespace ferolka::web {
namespace {

const Json& Argument(const PageCall& call, std::string_view name) {
    const auto found = call.Arguments.find(name);
    if (found == call.Arguments.end()) ShowErrorAndAbort("missing argument \"" + std::string(name) + "\"");
    return *found;
}

[[noreturn]] void WrongArgument(std::string_view name) {
    ShowErrorAndAbort("wrong argument \"" + std::string(name) + "\"");
}

} // namespace

std::string TextArgument(const PageCall& call, std::string_view name) {
    const Json& value = Argument(call, name);
    if (!value.is_string()) WrongArgument(name);
    return value.get<std::string>();
}

double NumberArgument(const PageCall& call, std::string_view name) {
    const Json& value = Argument(call, name);
    if (!value.is_number() || !std::isfinite(value.get<double>())) WrongArgument(name);
    return value.get<double>();
}

int WholeArgument(const PageCall& call, std::string_view name) {
    const Json& value = Argument(call, name);
    // 3.0 or 1e3 is refused here as well as 3.5: the JSON parser stores any number with a fraction
    // or an exponent as floating point.
    if (!value.is_number_integer()) WrongArgument(name);
    return value.get<int>();
}

FieldTexts FieldsArgument(const PageCall& call) {
    const Json& fields = Argument(call, "fields");
    // Array type and length are settled before the loop, so each index below InputFieldCount
    // exists when it is read.
    if (!fields.is_array() || fields.size() != InputFieldCount) WrongArgument("fields");
    FieldTexts texts;
    for (int i = 0; i < InputFieldCount; ++i) {
        if (!fields[i].is_string()) WrongArgument("fields");
        texts[i] = fields[i].get<std::string>();
    }
    return texts;
}

} // namespace ferolka::web

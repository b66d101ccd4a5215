#pragma once
// The "Dráha" tab's typed fields as numbers, checked as the tab checks them: a message names the
// field (its translated name) and says what is wrong with the text. The window and the page read
// their fields through here, so that both say the same.

#include <span>
#include <string>
#include <string_view>

#include "analysis/TrajectoryRequest.h"

namespace ferolka {

// A field's number, or the problem naming it.
struct FieldNumber {
    double Value = 0;
    std::string Problem; // empty: read
    bool Ok() const { return Problem.empty(); }
};

// The text as a number; name: the field's Czech name under the context "TrajectoryTab".
FieldNumber ReadFieldNumber(std::string_view text, const char* name, char separator);
// The same, from least to most.
FieldNumber ReadFieldWithin(std::string_view text, const char* name, char separator, double least,
                            double most);
// The same, above zero and at most most.
FieldNumber ReadFieldPositive(std::string_view text, const char* name, char separator, double most);

// How a field of the request is checked.
enum class FieldCheck { Any, Distance, Sight, Clock, Positive };

// A typed field of the request: its key in the notebook (docs/notebook.md), its name in messages,
// its check (Positive: up to Most) and its member.
struct TrajectoryField {
    const char* Key;
    const char* Name;
    FieldCheck Check;
    double Most;
    double& (*Member)(TrajectoryRequest&);
};

// The fields the page types, in the order the tab reads them (the first problem tells).
std::span<const TrajectoryField> TrajectoryFields();

// field's text read and checked as the tab does.
FieldNumber ReadTrajectoryField(const TrajectoryField& field, std::string_view text, char separator);

} // namespace ferolka

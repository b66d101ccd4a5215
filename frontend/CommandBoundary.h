#pragma once
// The boundary around one command of a front end (a button click, a menu command, one
// command-line run): a command that cannot go on shows its message through the current
// presenter and ends, and nothing after the failing point runs, as in an event loop that shows
// an escaping error and goes on.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ShotOutcome.h"
#include "engine/WeaponInputs.h"
#include "platform/FloatingPoint.h"
#include "platform/MessagePresenter.h"

namespace ferolka {

// Ends the running command without a further message (the message, if any, was already shown).
// Deliberately not a std::exception, so no generic handler can mistake it for an error text.
struct SilentAbort {};

// Shows the text through the current presenter, then ends the running command silently.
[[noreturn]] void ShowErrorAndAbort(std::string_view text);

// Ends the command with the outcome's message unless the outcome is Completed.
void Require(const ShotOutcome& outcome);

// The text as a number, or the end of the command with its message (not a number, overflow).
double RequireNumber(std::string_view text, char decimalSeparator);

// The inputs of a batch from a gun's field texts, each converted once (a text that is not a
// number ends the command with its message), named name.
WeaponInputs RequireInputs(const FieldTexts& fields, const std::string& name, char decimalSeparator);

// Ends the command with the message of a raised floating-point fault, if one is raised.
void RequireNoFault();

// Ends the command with the fault's message.
[[noreturn]] void AbortWithFault(FloatingPointFault fault);

// Runs body with clean floating-point flags. Returns true when it finished normally; false when
// it ended with a silent abort (its message already shown) or an error, whose text is shown
// through the current presenter (an object that is not an error shows an empty text).
template <class Body> bool RunHandler(Body&& body) {
    try {
        ClearFloatingPointFaults();
        std::forward<Body>(body)();
        return true;
    } catch (const SilentAbort&) {
    } catch (const std::exception& error) {
        CurrentPresenter().ShowMessage(error.what());
    } catch (...) {
        CurrentPresenter().ShowMessage("");
    }
    return false;
}

} // namespace ferolka

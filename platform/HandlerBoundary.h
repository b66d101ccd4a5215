#pragma once
// The boundary around one command (a button click, a menu command, one command-line run):
// the equivalent of an event loop that shows an escaping error and goes on.

#include <exception>
#include <utility>

#include "platform/Errors.h"
#include "platform/FloatingPoint.h"

namespace ferolka {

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

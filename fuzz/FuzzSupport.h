#pragma once
// What every fuzz target shares: the messages the program may show, a recorder for them, and
// a check that stops the run (and so keeps the input) when a property does not hold.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Errors.h"
#include "platform/HandlerBoundary.h"
#include "tests/support/RecordingPresenter.h"

namespace ferolka::fuzz {

// The outcome of one command: finished, or ended with the messages it showed.
struct Outcome {
    bool Finished = false;
    std::vector<std::string> Shown;
};

template <class Body> Outcome RunCommand(Body&& body) {
    RecordingPresenter presenter;
    ScopedPresenter scope(presenter);
    Outcome outcome;
    outcome.Finished = RunHandler(std::forward<Body>(body));
    outcome.Shown = std::move(presenter.Shown);
    return outcome;
}

// Aborts with the failed property, so libFuzzer saves the input that broke it.
inline void Require(bool holds, const char* property, std::string_view detail = {}) {
    if (holds) return;
    std::fprintf(stderr, "property failed: %s\n%.*s\n", property, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

// The conversion message for a text. An error's text travels as a C string, so a text holding a
// zero byte (which no field can hold when typed) is quoted only up to it.
inline std::string ConversionMessage(const std::string& text) {
    const std::string message = "'" + text + "' is not a valid floating point value";
    return message.substr(0, message.find('\0'));
}

// "nan", "inf" and their spellings: a number the program must never show.
inline bool HasNonFiniteText(std::string_view text) {
    for (size_t i = 0; i + 3 <= text.size(); ++i) {
        const auto lower = [&](size_t k) { return static_cast<char>(text[i + k] | 0x20); };
        if ((lower(0) == 'n' && lower(1) == 'a' && lower(2) == 'n') ||
            (lower(0) == 'i' && lower(1) == 'n' && lower(2) == 'f'))
            return true;
    }
    return false;
}

// The program's number texts must not depend on the C locale: take it from the environment
// (the tests run under the Czech one) as the windowed program does.
inline void TakeLocaleFromEnvironment() {
    std::setlocale(LC_ALL, "");
}

} // namespace ferolka::fuzz

#pragma once
// Helpers shared by the report and loader tests.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/ShotSummary.h"
#include "engine/WeaponInputs.h"
#include "platform/Errors.h"
#include "platform/HandlerBoundary.h"
#include "tests/support/FileBytes.h"
#include "tests/support/RecordingPresenter.h"

namespace ferolka::test {

// Runs body as a command and returns the one message it showed ("" when it succeeded silently).
template <class Body> std::string MessageOf(Body&& body) {
    RecordingPresenter presenter;
    ScopedPresenter scope(presenter);
    const bool finished = RunHandler(std::forward<Body>(body));
    if (finished) return presenter.Shown.empty() ? "" : "unexpected: " + presenter.Shown.front();
    return presenter.Shown.size() == 1 ? presenter.Shown.front()
                                       : "shown " + std::to_string(presenter.Shown.size());
}

// The reference gun, with the separator of the test.
inline FieldTexts ReferenceFields(char separator) {
    FieldTexts fields = {"4.5", "0.5",  "450", "1.1", "1",  "0.2", "25",  "0.1",
                         "2",   "0.05", "200", "400", "50", "1.4", "0.1", "0.01"};
    for (auto& field : fields)
        for (auto& c : field)
            if (c == '.') c = separator;
    return fields;
}

inline ShotSummary ReferenceSummary() {
    return {4.7034, 8.8149, 813.1849, 8.8697};
}
inline constexpr double ReferenceMuzzleVelocity = 188.3398;

} // namespace ferolka::test

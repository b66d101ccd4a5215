#pragma once
// Shared by the soak and the file-failure tests: a command run inside the handler boundary with
// its messages recorded, file helpers, and the machine's means of making a folder read-only or
// full (a private mount namespace with a small tmpfs when the process may mount).

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/HandlerBoundary.h"
#include "tests/support/FileBytes.h"

namespace ferolka::test {

class MessageRecorder : public MessagePresenter {
  public:
    void ShowMessage(const std::string& text) override { Shown.push_back(text); }
    std::vector<std::string> Shown;
};

// The messages a command showed, and whether it finished.
struct CommandOutcome {
    bool Finished = false;
    std::vector<std::string> Shown;

    // "" for a command that finished silently, the one message otherwise.
    std::string Message() const {
        if (Finished) return Shown.empty() ? "" : "unexpected: " + Shown.front();
        return Shown.size() == 1 ? Shown.front() : "shown " + std::to_string(Shown.size());
    }
};

template <class Body> CommandOutcome RunCommand(Body&& body) {
    MessageRecorder presenter;
    ScopedPresenter scope(presenter);
    CommandOutcome outcome;
    outcome.Finished = RunHandler(std::forward<Body>(body));
    outcome.Shown = std::move(presenter.Shown);
    return outcome;
}

// Names in a folder, sorted.
inline std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace ferolka::test

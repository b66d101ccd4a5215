#pragma once
// A message presenter for tests: keeps every text a command showed, in order.

#include <string>
#include <utility>
#include <vector>

#include "frontend/CommandBoundary.h"
#include "platform/MessagePresenter.h"

namespace ferolka::test {

class RecordingPresenter : public MessagePresenter {
  public:
    void ShowMessage(const std::string& text) override { Shown.push_back(text); }
    // The last text shown, or "" when nothing was.
    std::string Last() const { return Shown.empty() ? std::string() : Shown.back(); }

    std::vector<std::string> Shown;
};

// Runs body as a front end's command and returns what it showed: "" when it finished without a
// message, the message when it ended with exactly one, and a text saying otherwise.
template <class Body> std::string MessageOf(Body&& body) {
    RecordingPresenter presenter;
    ScopedPresenter scope(presenter);
    const bool finished = RunHandler(std::forward<Body>(body));
    if (finished) return presenter.Shown.empty() ? "" : "unexpected: " + presenter.Shown.front();
    return presenter.Shown.size() == 1 ? presenter.Shown.front()
                                       : "shown " + std::to_string(presenter.Shown.size());
}

} // namespace ferolka::test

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
    // Keeps the question and answers with the next of Answers (unattended when none is left).
    std::size_t Ask(const std::string& text, const std::vector<std::string>& buttons,
                    std::size_t unattended) override {
        Asked.push_back(text);
        AskedButtons = buttons;
        if (Answers.empty()) return unattended;
        const std::size_t answer = Answers.front();
        Answers.erase(Answers.begin());
        return answer;
    }
    // The last text shown, or "" when nothing was.
    std::string Last() const { return Shown.empty() ? std::string() : Shown.back(); }

    std::vector<std::string> Shown;
    std::vector<std::string> Asked;        // the questions, in order
    std::vector<std::string> AskedButtons; // the last question's buttons
    std::vector<std::size_t> Answers;      // the buttons to choose, in order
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

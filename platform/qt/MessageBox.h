#pragma once
// The windows' message presenter: every message of a command appears in a simple modal box
// with the text and an OK button, over the window that is active at that moment.

#include <string>

#include "platform/MessagePresenter.h"

namespace ferolka {

class MessageBoxPresenter final : public MessagePresenter {
  public:
    // Blocks until the user confirms the box. text is UTF-8.
    void ShowMessage(const std::string& text) override;
    // Blocks until the user presses a button or closes the box (the last button then).
    std::size_t Ask(const std::string& text, const std::vector<std::string>& buttons,
                    std::size_t unattended) override;
};

} // namespace ferolka

#pragma once
// A message presenter for tests: keeps every text a command showed, in order.

#include <string>
#include <vector>

#include "platform/Errors.h"

namespace ferolka {

class RecordingPresenter : public MessagePresenter {
  public:
    void ShowMessage(const std::string& text) override { Shown.push_back(text); }
    // The last text shown, or "" when nothing was.
    std::string Last() const { return Shown.empty() ? std::string() : Shown.back(); }

    std::vector<std::string> Shown;
};

} // namespace ferolka

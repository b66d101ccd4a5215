#include "platform/MessagePresenter.h"

#include <cstdio>

namespace ferolka {

namespace {

class StandardErrorPresenter : public MessagePresenter {
  public:
    void ShowMessage(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
};

StandardErrorPresenter standardErrorPresenter;
// Per thread, so that a test or a tool running commands on several threads keeps them apart.
thread_local MessagePresenter* currentPresenter = nullptr;

} // namespace

MessagePresenter& CurrentPresenter() {
    return currentPresenter ? *currentPresenter : standardErrorPresenter;
}

ScopedPresenter::ScopedPresenter(MessagePresenter& presenter) : previous_(currentPresenter) {
    currentPresenter = &presenter;
}

ScopedPresenter::~ScopedPresenter() {
    currentPresenter = previous_;
}

} // namespace ferolka

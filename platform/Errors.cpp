#include "platform/Errors.h"

#include <cstdio>

namespace ferolka {

namespace {

class StandardErrorPresenter : public MessagePresenter {
public:
    void ShowMessage(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
};

StandardErrorPresenter standardErrorPresenter;
thread_local MessagePresenter* currentPresenter = nullptr;

} // namespace

ConvertError::ConvertError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid floating point value") {}

MessagePresenter& CurrentPresenter() {
    return currentPresenter ? *currentPresenter : standardErrorPresenter;
}

ScopedPresenter::ScopedPresenter(MessagePresenter& presenter) : previous_(currentPresenter) {
    currentPresenter = &presenter;
}

ScopedPresenter::~ScopedPresenter() { currentPresenter = previous_; }

void ShowErrorAndAbort(std::string text) {
    CurrentPresenter().ShowMessage(text);
    throw SilentAbort{};
}

} // namespace ferolka

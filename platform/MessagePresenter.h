#pragma once
// The seam through which the front ends show a message: a modal box in the windows, standard
// error in the command line, a recorder in tests.

#include <string>

namespace ferolka {

class MessagePresenter {
  public:
    virtual ~MessagePresenter() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};

// The presenter of the calling thread; a presenter writing to standard error until one is set.
MessagePresenter& CurrentPresenter();

// Installs a presenter for the calling thread for the lifetime of this object.
class ScopedPresenter {
  public:
    explicit ScopedPresenter(MessagePresenter& presenter);
    ~ScopedPresenter();
    ScopedPresenter(const ScopedPresenter&) = delete;
    ScopedPresenter& operator=(const ScopedPresenter&) = delete;

  private:
    MessagePresenter* previous_;
};

} // namespace ferolka

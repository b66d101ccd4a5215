#pragma once
// The seam through which the front ends show a message: a modal box in the windows, standard
// error in the command line, a recorder in tests.

#include <cstddef>
#include <string>
#include <vector>

namespace ferolka {

class MessagePresenter {
  public:
    virtual ~MessagePresenter() = default;
    virtual void ShowMessage(const std::string& text) = 0;
    // A question with the texts of its buttons (UTF-8, the first the default, the last the one
    // that cancels): the index of the button chosen, the last when the box is closed. A presenter
    // that cannot ask (standard error's) answers unattended.
    virtual std::size_t Ask(const std::string& text, const std::vector<std::string>& buttons,
                            std::size_t unattended) {
        (void)text;
        (void)buttons;
        return unattended;
    }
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

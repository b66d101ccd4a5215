#pragma once
// The program's error exits. Every command runs inside RunHandler (HandlerBoundary.h), which
// shows a ConvertError or FloatingPointError through the message presenter and swallows a
// SilentAbort, so a failing command ends without touching anything after the failing point.

#include <stdexcept>
#include <string>

namespace ferolka {

// Ends the running command without a further message (the message, if any, was already shown).
// Deliberately not a std::exception, so no generic handler can mistake it for an error text.
struct SilentAbort {};

// A text that is not a number: "'<text>' is not a valid floating point value".
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const std::string& text);
};

// A floating-point fault, carrying one of the three fault texts of FloatingPoint.h.
class FloatingPointError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Shows a message to the user: a modal box in the windows, standard error in the command line,
// a recorder in tests. The presenter is per thread so that parallel batch runs keep theirs apart.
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

// Shows the text through the current presenter, then ends the running command silently.
[[noreturn]] void ShowErrorAndAbort(std::string text);

} // namespace ferolka

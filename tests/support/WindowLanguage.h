#pragma once
// The windows' language for one test: the translators of a language installed (and the shared
// texts' language set) on construction, those of the language before restored afterwards.
// Windows speak the language that was installed when they were created.

#include "frontend/Translation.h"
#include "ui/ProgramLanguage.h"

namespace ferolka::test {

class ScopedWindowLanguage {
  public:
    explicit ScopedWindowLanguage(Language language) : before_(CurrentLanguage()) {
        Loaded = UseLanguage(language);
    }
    ~ScopedWindowLanguage() { UseLanguage(before_); }
    ScopedWindowLanguage(const ScopedWindowLanguage&) = delete;
    ScopedWindowLanguage& operator=(const ScopedWindowLanguage&) = delete;

    bool Loaded = false; // every translation the language needs was found

  private:
    Language before_;
};

} // namespace ferolka::test

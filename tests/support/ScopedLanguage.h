#pragma once
// The texts' language for one test: set on construction, the one before restored afterwards.

#include "frontend/Translation.h"

namespace ferolka::test {

class ScopedLanguage {
  public:
    explicit ScopedLanguage(Language language) : before_(CurrentLanguage()) { SetLanguage(language); }
    ~ScopedLanguage() { SetLanguage(before_); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

  private:
    Language before_;
};

} // namespace ferolka::test

#pragma once
// The finished English translations of translations/ferolka_en.ts, as the build generates them
// (scripts/translation-table.py), sorted by context, then source, byte by byte.

#include <cstddef>
#include <string_view>

namespace ferolka {

struct TranslatedText {
    std::string_view Context;
    std::string_view Source;
    std::string_view Translation;
};

extern const TranslatedText EnglishTexts[];
extern const std::size_t EnglishTextCount;

} // namespace ferolka

#pragma once
// The finished English translations of translations/ferolka_en.ts, as the build generates them
// (scripts/translation-table.py), sorted by context, then source, byte by byte.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ferolka {

// All the table's texts, one after another.
extern const char EnglishTextBytes[];

// One entry's texts as places in EnglishTextBytes. Numbers, not addresses: a table of addresses
// would be written at every start of the program (relocated, or built by a static initialiser),
// page by page, though a Czech run never reads it.
struct TranslatedText {
    std::uint32_t ContextAt, SourceAt, TranslationAt;
    std::uint16_t ContextSize, SourceSize, TranslationSize;

    std::string_view Context() const { return {EnglishTextBytes + ContextAt, ContextSize}; }
    std::string_view Source() const { return {EnglishTextBytes + SourceAt, SourceSize}; }
    std::string_view Translation() const { return {EnglishTextBytes + TranslationAt, TranslationSize}; }
};

extern const TranslatedText EnglishTexts[];
extern const std::size_t EnglishTextCount;

} // namespace ferolka

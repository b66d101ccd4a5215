/*
 * Translates texts by binary search in the sorted English table and fills numbered places with
 * values. One atomic language, shared by all threads, decides whether the table is searched at
 * all.
 */
#include "frontend/Translation.h"

#include <algorithm>
#include <atomic>
#include <tuple>

#include "frontend/TranslationTable.h"

namespace ferolka {

namespace {

std::atomic<Language> current{Language::Czech};

} // namespace

void SetLanguage(Language language) {
    current.store(language, std::memory_order_relaxed);
}

Language CurrentLanguage() {
    return current.load(std::memory_order_relaxed);
}

std::string_view Translate(std::string_view context, std::string_view czech) {
    if (CurrentLanguage() == Language::Czech) return czech;
    const TranslatedText* end = EnglishTexts + EnglishTextCount;
    const TranslatedText* found = std::lower_bound(
        EnglishTexts, end, std::tie(context, czech), [](const TranslatedText& entry, auto key) {
            return std::make_tuple(entry.Context(), entry.Source()) < key;
        });
    // lower_bound gives the first entry not below the key, which may be a different text, so both
    // parts are compared.
    if (found != end && found->Context() == context && found->Source() == czech) return found->Translation();
    return czech;
}

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string filled;
    filled.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // "%1" gives index 0. "%0" gives -1, which wraps to a huge size_t, so like a "%" at the
        // very end it fails the bound and is copied unchanged.
        const size_t index = i + 1 < text.size() ? static_cast<size_t>(text[i + 1] - '1') : values.size();
        if (text[i] == '%' && index < values.size()) {
            filled += values.begin()[index];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

} // namespace ferolka

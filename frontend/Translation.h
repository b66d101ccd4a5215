#pragma once
// The program's texts in the user's language, without Qt: ferolka-cli and the texts both front
// ends share are translated here. The texts are written in Czech; the English ones come from
// translations/ferolka_en.ts, the file the windows' Qt translator is made from too, turned into a
// table when the program is built (docs/translation.md).

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/Language.h"

namespace ferolka {

// Marks a Czech text where it is defined (a constant, a table) so that lupdate lists it under
// context; Translate(context, text) looks it up where it is shown.
constexpr const char* TextToTranslate(const char* /*context*/, const char* text) {
    return text;
}

// The language Translate answers in: Czech until set. Set once at start, before any worker thread
// runs; read from any thread.
void SetLanguage(Language language);
Language CurrentLanguage();

// czech in the current language: czech itself in Czech, else its finished translation under
// context, else (a text the table does not know) czech itself.
std::string_view Translate(std::string_view context, std::string_view czech);

// text with "%1" to "%9" replaced by the values, in one pass, so a value's own "%1" stays as it is.
// A translation may put the values in another order than the Czech text.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values);

} // namespace ferolka

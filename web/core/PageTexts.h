#pragma once
// The page's own texts (labels, buttons, titles), in Czech as the windows have them and looked up
// in the same translation table under the same contexts, so that the page and the desktop say
// the same thing in both languages. A view's texts are one group; the page asks for all of them.

#include <span>

#include "frontend/Translation.h"
#include "web/core/PageCall.h"

namespace ferolka::web {

struct PageText {
    const char* Key;   // the page's name for the text ("load")
    const char* Czech; // marked with TextToTranslate(Context, ...)
};

struct PageTextGroup {
    const char* Name;    // the view's key ("calculation")
    const char* Context; // the translation context: the window's form ("Tvstup")
    std::span<const PageText> Texts;
};

// The groups, each in the file of its view's commands.
PageTextGroup CalculationTexts();
PageTextGroup SessionTexts();
PageTextGroup ConverterTexts();
PageTextGroup SpringTexts();
PageTextGroup ChronographFormTexts();
PageTextGroup ChronographTabTexts();
PageTextGroup TuningTexts();
PageTextGroup SweepTexts();
PageTextGroup TargetTexts();
PageTextGroup StopTexts();

// {"groups": {NAME: {KEY: TEXT}}} in the call's language.
Json PageTextsCommand(const PageCall& call);

} // namespace ferolka::web

#pragma once
// The windows in the user's language: the translator of the program's texts (English; Czech is the
// language they are written in) or Qt's own Czech translation of its standard dialogs and buttons
// (Qt's texts are English), and the language of the texts shared with ferolka-cli
// (frontend/Translation.h).

#include <QString>

#include "platform/Language.h"

namespace ferolka {

// Installs the translators of language on the application, replacing those of an earlier call,
// and sets the shared texts' language. Windows created afterwards speak it. False when a
// translation the language needs could not be loaded (the windows then show its Czech texts).
bool UseLanguage(Language language);

// Where Qt's own translations of language are read from (qtbase_cs.qm).
QString QtTranslationFile(Language language);

} // namespace ferolka

// The game's texts and Qt's own in the player's language.
#pragma once

#include <string>

#include "foundation/Translate.h"

// The file of the game's translated texts for a language, in folder: "corvelline_fr.qm".
std::string GameTranslationFile(const std::string& folder, const std::string& language);

// Makes Tr read the game's texts in locale's language from folder. It needs no application
// object, so the command line's answers are translated too. English, or a missing file, leaves
// the English texts; the false return says only that no translation was loaded.
bool LoadGameTranslation(const TPlayerLocale& locale, const std::string& folder);

// Qt's own texts (standard buttons, the file dialog) in the same language, from Qt's
// translations folder. Call it once the application exists.
bool LoadQtTranslation(const TPlayerLocale& locale);

// The language whose texts Tr reads now: "en" when no translation is loaded.
const std::string& LoadedLanguage();

// A file of English text, "Help.hlp", or its counterpart in the loaded language beside it,
// "Help.fr.hlp", when there is one.
std::string InLoadedLanguage(const std::string& path);

// Back to English, for tests that switch languages.
void UnloadTranslations();

// The texts the player reads, in the player's language. Every such text is written in English
// in the code, the source of its translations, and looked up when it is shown. The error log,
// file keys and file names stay English.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the translators where it is defined; Tr looks it up where it is shown.
#define TR_NOOP(context, text) text

// The text in the player's language, or source itself when there is no translation. Context
// groups the texts of one window or subject for the translators.
std::string Tr(const char* context, const char* source);

// pattern with %1 to %9 replaced by args in one pass: a replaced text is never scanned again,
// so a file name holding "%2" stays as it is. A "%" followed by no used number stays too.
std::string WithArgs(std::string_view pattern, std::initializer_list<std::string_view> args);

// What Tr uses to look a text up; nullptr restores the English texts.
using TTranslateHook = std::string (*)(const char* context, const char* source);
void SetTranslateHook(TTranslateHook hook);

// The languages the game speaks besides English, as their two-letter codes.
inline constexpr std::string_view TranslatedLanguages[] = {"fr", "de", "es", "it", "nl", "pt"};

// The player's language and territory as the locale gives them: "fr" and "FR" for
// fr_FR.UTF-8, "en" and "GB" for en_GB. LC_ALL, LC_MESSAGES and LANG name the locale, the
// first one set winning; LANGUAGE, a list such as "de:fr", then picks the language unless the
// locale is C or POSIX. A language the game does not speak gives "en" and no territory.
struct TPlayerLocale {
  std::string Language = "en";
  std::string Territory;
  bool operator==(const TPlayerLocale&) const = default;
};
using TEnvironmentLookup = std::function<const char*(const char* name)>;
TPlayerLocale PlayerLocale(const TEnvironmentLookup& environment);
// The process's own environment.
TPlayerLocale PlayerLocale();

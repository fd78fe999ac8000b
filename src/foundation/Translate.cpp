#include "foundation/Translate.h"

#include <algorithm>
#include <cstdlib>

namespace {

TTranslateHook Hook = nullptr;

bool Spoken(std::string_view language) {
  return language == "en" ||
         std::find(std::begin(TranslatedLanguages), std::end(TranslatedLanguages), language) !=
             std::end(TranslatedLanguages);
}

// "fr_FR.UTF-8@euro" as its language and territory; both are lower and upper cased.
TPlayerLocale SplitLocale(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  const auto bar = name.find_first_of("_-");
  TPlayerLocale locale;
  locale.Language = std::string(name.substr(0, bar));
  for (char& c : locale.Language)
    c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (bar != std::string_view::npos) {
    locale.Territory = std::string(name.substr(bar + 1));
    for (char& c : locale.Territory)
      c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  return locale;
}

std::string_view Variable(const TEnvironmentLookup& environment, const char* name) {
  const char* value = environment(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

std::string Tr(const char* context, const char* source) {
  return Hook != nullptr ? Hook(context, source) : std::string(source);
}

std::string WithArgs(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const auto number = static_cast<std::size_t>(next - '0');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && number <= args.size()) {
      text += *(args.begin() + (number - 1));
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

void SetTranslateHook(TTranslateHook hook) {
  Hook = hook;
}

TPlayerLocale PlayerLocale(const TEnvironmentLookup& environment) {
  std::string_view name;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    name = Variable(environment, variable);
    if (!name.empty())
      break;
  }
  const TPlayerLocale english;
  if (name.empty() || name == "C" || name == "POSIX" || name.starts_with("C."))
    return english;
  // LANGUAGE lists the languages in the order the player prefers them.
  std::string_view list = Variable(environment, "LANGUAGE");
  while (!list.empty()) {
    const auto colon = list.find(':');
    TPlayerLocale choice = SplitLocale(list.substr(0, colon));
    if (Spoken(choice.Language))
      return choice;
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  TPlayerLocale locale = SplitLocale(name);
  return Spoken(locale.Language) ? locale : english;
}

TPlayerLocale PlayerLocale() {
  return PlayerLocale([](const char* name) -> const char* { return std::getenv(name); });
}

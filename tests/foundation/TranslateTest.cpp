#include "foundation/Translate.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct TLocaleCase {
  std::map<std::string, std::string> Environment;
  TPlayerLocale Expected;
};

TPlayerLocale LocaleOf(const std::map<std::string, std::string>& environment) {
  return PlayerLocale([&](const char* name) -> const char* {
    const auto found = environment.find(name);
    return found != environment.end() ? found->second.c_str() : nullptr;
  });
}

}  // namespace

TEST(PlayerLocaleTest, TheEnvironmentNamesTheLanguage) {
  const TLocaleCase cases[] = {
      {{{"LANG", "fr_FR.UTF-8"}}, {"fr", "FR"}},
      {{{"LANG", "C"}, {"LANGUAGE", "fr"}}, {"en", ""}},
      {{{"LANG", "POSIX"}, {"LANGUAGE", "de"}}, {"en", ""}},
      {{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, {"de", "DE"}},
      {{{"LC_ALL", "C.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, {"en", ""}},
      {{{"LC_MESSAGES", "de_DE"}, {"LANG", "fr_FR"}}, {"de", "DE"}},
      {{{"LANGUAGE", "ja:de:fr"}, {"LANG", "en_US.UTF-8"}}, {"de", ""}},
      {{{"LANGUAGE", "ja"}, {"LANG", "it_IT.UTF-8"}}, {"it", "IT"}},
      {{{"LANG", "pt_BR"}}, {"pt", "BR"}},
      {{{"LANG", "en_GB.UTF-8"}}, {"en", "GB"}},
      {{{"LANG", "nl_NL@euro"}}, {"nl", "NL"}},
      {{{"LANG", "ja_JP"}}, {"en", ""}},
      {{{"LANG", ""}}, {"en", ""}},
      {{}, {"en", ""}},
  };
  for (const TLocaleCase& c : cases) {
    std::string shown;
    for (const auto& [name, value] : c.Environment)
      shown += name + "=" + value + " ";
    EXPECT_EQ(LocaleOf(c.Environment), c.Expected) << shown;
  }
}

TEST(WithArgsTest, NumbersAreReplacedOnce) {
  struct TCase {
    std::string_view Pattern;
    std::string Expected;
  };
  const TCase cases[] = {
      {"%2 before %1", "second before first"},
      {"%1 %2", "first second"},
      {"%", "%"},
      {"100%", "100%"},
      {"%0 and %a", "%0 and %a"},
      {"%1%2", "firstsecond"},
      {"%3 missing", "%3 missing"},
      {"", ""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(WithArgs(c.Pattern, {"first", "second"}), c.Expected) << c.Pattern;
}

TEST(WithArgsTest, AnArgumentIsNeverScannedAgain) {
  EXPECT_EQ(WithArgs("File \"%1\" and %2", {"a%2b", "c"}), "File \"a%2b\" and c");
  EXPECT_EQ(WithArgs("%1", {"%1"}), "%1");
}

TEST(TranslateTest, TheHookGivesTheTextAndEnglishComesBackWithoutIt) {
  SetTranslateHook(
      [](const char* context, const char* source) { return std::string(context) + ":" + source; });
  EXPECT_EQ(Tr("Game", "Score"), "Game:Score");
  SetTranslateHook(nullptr);
  EXPECT_EQ(Tr("Game", "Score"), "Score");
}

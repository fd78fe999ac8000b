// Expanding a hunspell dictionary into its full forms, on small affix files written for the
// cases that matter: conditions, twofold suffixes, prefixes with suffixes, the flag kinds.
#include "HunspellExpansion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Forms(const THunspellExpansion& expansion) {
  std::istringstream lines(expansion.Words);
  std::vector<std::string> forms;
  for (std::string line; std::getline(lines, line);)
    forms.push_back(line);
  std::sort(forms.begin(), forms.end());
  return forms;
}

std::vector<std::string> Sorted(std::vector<std::string> forms) {
  std::sort(forms.begin(), forms.end());
  return forms;
}

// A Spanish-like file: plurals by condition, verb forms that strip the ending, a derived noun
// that takes its own plural, a prefix that goes with the suffixes, and a flag for the forms
// that take a pronoun, written with a character of two bytes.
const char* const SpanishAffixes =
    "SET UTF-8\n"
    "FLAG UTF-8\n"
    "# plurals\n"
    "SFX S Y 2\n"
    "SFX S 0 s [aeiou]\n"
    "SFX S 0 es [^aeiou]\n"
    "SFX R Y 3\n"
    "SFX R ar o ar\n"
    "SFX R ar ás ar\n"
    "SFX R ar ación/P ar\n"
    "SFX P Y 1\n"
    "SFX P ón ones ón\n"
    "PFX r Y 1\n"
    "PFX r 0 re .\n"
    "SFX \xC3\x80 Y 1\n"  // À
    "SFX \xC3\x80 0 lo r\n"
    "NEEDAFFIX n\n"
    "FORBIDDENWORD f\n";

TEST(HunspellExpansionTest, AppliesSuffixesPrefixesAndTheSuffixesOfSuffixes) {
  const std::string dic =
      "5\n"
      "casa/S\n"
      "flor/S\n"
      "formar/Rr\xC3\x80\n"
      "cantidad/nS\n"  // only its plural is a word
      "malo/f\n"       // forbidden
      "\tcomment line\n";
  const THunspellExpansion expansion = ExpandHunspell(dic, SpanishAffixes);
  EXPECT_EQ(expansion.Error, "");
  EXPECT_EQ(expansion.Entries, 5);
  EXPECT_EQ(Forms(expansion), Sorted({"cantidades", "casa", "casas", "flor", "flores", "formar",
                                      "formo", "form\xC3\xA1s", "formaci\xC3\xB3n", "formaciones",
                                      "formarlo", "reformar", "reformo", "reform\xC3\xA1s",
                                      "reformaci\xC3\xB3n", "reformaciones", "reformarlo"}));
  EXPECT_EQ(expansion.Forms, 17);
}

TEST(HunspellExpansionTest, SkippedFlagsAddNoForms) {
  const THunspellExpansion expansion =
      ExpandHunspell("1\nformar/\xC3\x80\n", SpanishAffixes, "\xC3\x80");
  EXPECT_EQ(Forms(expansion), (std::vector<std::string>{"formar"}));
}

TEST(HunspellExpansionTest, ReadsLongAndNumberedFlagsAndFlagAliases) {
  const std::string longAffixes =
      "FLAG long\nSFX Aa Y 1\nSFX Aa 0 s .\nSFX Bb Y 1\nSFX Bb 0 er .\n";
  EXPECT_EQ(Forms(ExpandHunspell("1\nhaus/AaBb\n", longAffixes)),
            (std::vector<std::string>{"haus", "hauser", "hauss"}));

  const std::string numbered = "FLAG num\nSFX 12 Y 1\nSFX 12 0 en .\nSFX 7 Y 1\nSFX 7 0 t .\n";
  EXPECT_EQ(Forms(ExpandHunspell("1\nlach/7,12\n", numbered)),
            (std::vector<std::string>{"lach", "lachen", "lacht"}));

  const std::string aliases =
      "AF 2\nAF AB # 1\nAF B # 2\nSFX A Y 1\nSFX A 0 a .\n"
      "SFX B Y 1\nSFX B 0 b .\n";
  EXPECT_EQ(Forms(ExpandHunspell("2\nx/1\ny/2\n", aliases)),
            (std::vector<std::string>{"x", "xa", "xb", "y", "yb"}));
}

TEST(HunspellExpansionTest, ConditionsAndStripsMustFitTheWord) {
  // The strip "ar" does not fit "ir"; "[^c]" refuses the "c" before the ending; a strip may
  // not take the whole word.
  const std::string affixes = "SFX V Y 3\nSFX V ar aba [^c]ar\nSFX V ir ía ir\nSFX V ar o ar\n";
  EXPECT_EQ(Forms(ExpandHunspell("3\namar/V\nsacar/V\nar/V\n", affixes)),
            (std::vector<std::string>{"amaba", "amar", "amo", "ar", "sacar", "saco"}));
}

TEST(HunspellExpansionTest, AnAffixWithoutItsHeaderIsAnError) {
  EXPECT_EQ(ExpandHunspell("1\ncasa/S\n", "SFX S 0 s .\n").Error,
            "line 1 of the affix file: no affix header");
  EXPECT_EQ(ExpandHunspell("1\ncasa/S\n", "SFX S Y many\nSFX S 0 s .\n").Error,
            "line 1 of the affix file: no affix header");
  // Counts and aliases that are no numbers, or too big for one, are no flags.
  const THunspellExpansion broken =
      ExpandHunspell("1\ncasa/99999999999999999999\n", "AF x\nAF S\nSFX S Y 1\nSFX S 0 s .\n");
  EXPECT_EQ(broken.Error, "");
  EXPECT_EQ(Forms(broken), (std::vector<std::string>{"casa"}));
}

}  // namespace

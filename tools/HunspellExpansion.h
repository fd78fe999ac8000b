// The full forms of a hunspell dictionary: every entry with the affixes its flags allow.
#pragma once

#include <string>
#include <string_view>

struct THunspellExpansion {
  std::string Words;  // one form a line, in UTF-8
  int Entries = 0;    // the entries of the dictionary file
  int Forms = 0;      // the lines of Words
  std::string Error;  // what is wrong with the affix file, if anything
};

// Expands the entries of a ".dic" file by the rules of its ".aff" file: each prefix and suffix
// whose flag an entry carries and whose condition the word meets, a suffix's own suffixes
// (the "twofold" suffixes), and a prefix together with a suffix where both allow it. Entries
// and forms flagged as forbidden, as needing an affix, or as only for compounds are no words.
// The affixes of the flags in skippedFlags (written as the affix file writes flags) are not
// applied. Compounds are not made: a hunspell dictionary allows them without listing them.
THunspellExpansion ExpandHunspell(std::string_view dic, std::string_view aff,
                                  std::string_view skippedFlags = {});

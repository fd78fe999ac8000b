#include "HunspellExpansion.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "WordFolding.h"
#include "foundation/Utf8.h"

namespace {

using TFlags = std::vector<int>;

// A count or an alias number as the file writes it; -1 for anything else.
int NumberOf(std::string_view text) {
  int number = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() && number >= 0 ? number : -1;
}

// One position of an affix's condition: any character, or one of a set, or none of it.
struct TConditionPart {
  bool Any = false;
  bool Negated = false;
  std::u32string Characters;

  bool Matches(char32_t c) const {
    return Any || (Characters.find(c) != std::u32string::npos) != Negated;
  }
};

struct TAffix {
  int Flag = 0;
  bool Prefix = false;
  bool CrossProduct = false;
  std::u32string Strip;
  std::u32string Add;
  TFlags Continuation;
  std::vector<TConditionPart> Condition;
};

enum class TFlagType { Bytes, Utf8, Long, Numbers };

class TAffixFile {
 public:
  bool Utf8 = false;
  TFlagType FlagType = TFlagType::Bytes;
  std::vector<TFlags> Aliases;  // AF lines, numbered from 1
  int NeedAffix = -1;
  int Forbidden = -1;
  int OnlyInCompound = -1;
  int Circumfix = -1;
  bool FullStrip = false;
  std::vector<TAffix> Affixes;
  std::unordered_map<int, std::vector<int>> AffixesOfFlag;  // indices into Affixes

  // Each flag written in a dictionary or affix file, as a number of its own.
  int FlagNumber(const std::string& flag) {
    const auto [at, added] = Numbers.try_emplace(flag, static_cast<int>(Numbers.size()));
    return at->second;
  }

  TFlags ParseFlags(std::string_view text) {
    TFlags flags;
    if (!Aliases.empty() && !text.empty() && text.find_first_not_of("0123456789") == text.npos) {
      const int alias = NumberOf(text);
      if (alias >= 1 && static_cast<std::size_t>(alias) <= Aliases.size())
        return Aliases[static_cast<std::size_t>(alias) - 1];
      return flags;
    }
    return ParseFlagText(text);
  }

  TFlags ParseFlagText(std::string_view text) {
    TFlags flags;
    std::size_t i = 0;
    while (i < text.size()) {
      std::size_t length = 1;
      if (FlagType == TFlagType::Long) {
        length = 2;
      } else if (FlagType == TFlagType::Utf8) {
        char32_t code = 0;
        length = std::max<std::size_t>(DecodeUtf8(text, i, code), 1);
      } else if (FlagType == TFlagType::Numbers) {
        length = text.find(',', i);
        length = (length == text.npos ? text.size() : length) - i;
      }
      flags.push_back(FlagNumber(std::string(text.substr(i, length))));
      i += length + (FlagType == TFlagType::Numbers);
    }
    return flags;
  }

  std::u32string Decode(std::string_view text) const {
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
      char32_t code = static_cast<unsigned char>(text[i]);
      std::size_t length = 1;
      if (Utf8 && code >= 0x80) {
        length = DecodeUtf8(text, i, code);
        if (length == 0) {
          code = 0xFFFD;
          length = 1;
        }
      }
      decoded += code;
      i += length;
    }
    return decoded;
  }

 private:
  std::map<std::string, int> Numbers;
};

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (true) {
    i = line.find_first_not_of(" \t", i);
    if (i == line.npos)
      return fields;
    const std::size_t end = std::min(line.find_first_of(" \t", i), line.size());
    fields.push_back(line.substr(i, end - i));
    i = end;
  }
}

std::vector<TConditionPart> ParseCondition(std::u32string_view text) {
  std::vector<TConditionPart> parts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    TConditionPart part;
    if (text[i] == U'.') {
      part.Any = true;
    } else if (text[i] == U'[') {
      const std::size_t end = text.find(U']', i);
      std::u32string_view inside = text.substr(i + 1, end == text.npos ? text.npos : end - i - 1);
      if (!inside.empty() && inside[0] == U'^') {
        part.Negated = true;
        inside.remove_prefix(1);
      }
      part.Characters = inside;
      i = end == text.npos ? text.size() : end;
    } else {
      part.Characters = text[i];
    }
    parts.push_back(std::move(part));
  }
  return parts;
}

std::u32string ZeroIsEmpty(std::u32string text) {
  return text == U"0" ? std::u32string() : text;
}

// Reads one affix line ("SFX R ar ás ar"); its header ("SFX R Y 240") came first.
void ReadAffix(TAffixFile& file, const std::vector<std::string_view>& fields, bool crossProduct) {
  TAffix affix;
  affix.Prefix = fields[0] == "PFX";
  affix.Flag = file.FlagNumber(std::string(fields[1]));
  affix.CrossProduct = crossProduct;
  affix.Strip = ZeroIsEmpty(file.Decode(fields[2]));
  std::string_view add = fields[3];
  if (const std::size_t slash = add.find('/'); slash != add.npos) {
    affix.Continuation = file.ParseFlags(add.substr(slash + 1));
    add = add.substr(0, slash);
  }
  affix.Add = ZeroIsEmpty(file.Decode(add));
  if (fields.size() > 4 && fields[4] != ".")
    affix.Condition = ParseCondition(file.Decode(fields[4]));
  file.AffixesOfFlag[affix.Flag].push_back(static_cast<int>(file.Affixes.size()));
  file.Affixes.push_back(std::move(affix));
}

std::string ReadAffixFile(std::string_view text, TAffixFile& file) {
  std::map<std::string, std::pair<int, bool>> pending;  // affix lines still to come, by flag
  int aliasesToCome = 0;
  std::string error;
  // The flag type is set before any flag is read, wherever its line stands.
  ForEachSourceLine(text, [&](std::string_view line, int) {
    const auto fields = Fields(line);
    if (fields.size() >= 2 && fields[0] == "SET")
      file.Utf8 = fields[1] == "UTF-8";
    if (fields.size() >= 2 && fields[0] == "FLAG") {
      file.FlagType = fields[1] == "long"    ? TFlagType::Long
                      : fields[1] == "num"   ? TFlagType::Numbers
                      : fields[1] == "UTF-8" ? TFlagType::Utf8
                                             : TFlagType::Bytes;
    }
  });
  ForEachSourceLine(text, [&](std::string_view line, int number) {
    const auto fields = Fields(line);
    if (fields.empty() || fields[0].starts_with('#') || !error.empty())
      return;
    const std::string_view key = fields[0];
    if (key == "AF" && fields.size() >= 2) {
      if (aliasesToCome == 0 && file.Aliases.empty())
        aliasesToCome = std::max(NumberOf(fields[1]), 0);
      else if (aliasesToCome-- > 0)
        file.Aliases.push_back(file.ParseFlagText(fields[1]));
    } else if (fields.size() >= 2 && (key == "NEEDAFFIX" || key == "PSEUDOROOT")) {
      file.NeedAffix = file.FlagNumber(std::string(fields[1]));
    } else if (key == "FORBIDDENWORD" && fields.size() >= 2) {
      file.Forbidden = file.FlagNumber(std::string(fields[1]));
    } else if (key == "ONLYINCOMPOUND" && fields.size() >= 2) {
      file.OnlyInCompound = file.FlagNumber(std::string(fields[1]));
    } else if (key == "CIRCUMFIX" && fields.size() >= 2) {
      file.Circumfix = file.FlagNumber(std::string(fields[1]));
    } else if (key == "FULLSTRIP") {
      file.FullStrip = true;
    } else if ((key == "PFX" || key == "SFX") && fields.size() >= 4) {
      const std::string flag = std::string(key) + " " + std::string(fields[1]);
      auto at = pending.find(flag);
      if (at == pending.end() || at->second.first == 0) {
        const int count = NumberOf(fields[3]);
        if ((fields[2] != "Y" && fields[2] != "N") || count < 0) {
          error = "line " + std::to_string(number) + " of the affix file: no affix header";
          return;
        }
        pending[flag] = {count, fields[2] == "Y"};
        return;
      }
      --at->second.first;
      ReadAffix(file, fields, at->second.second);
    }
  });
  return error;
}

bool Has(const TFlags& flags, int flag) {
  return flag >= 0 && std::find(flags.begin(), flags.end(), flag) != flags.end();
}

class TExpander {
 public:
  TExpander(const TAffixFile& file, std::set<int> skipped, std::string& out)
      : File(file), Skipped(std::move(skipped)), Out(out) {}

  void Expand(const std::u32string& root, const TFlags& flags) {
    if (Has(flags, File.Forbidden) || Has(flags, File.OnlyInCompound))
      return;
    if (!Has(flags, File.NeedAffix))
      Emit(root);
    ForEachAffix(flags, false, root, [&](const TAffix& suffix, const std::u32string& word) {
      if (IsWord(suffix.Continuation))
        Emit(word);
      // The prefixes of the entry or of the suffix go with it, and with its own suffixes.
      TFlags prefixFlags = flags;
      prefixFlags.insert(prefixFlags.end(), suffix.Continuation.begin(), suffix.Continuation.end());
      const auto withPrefixes = [&](const std::u32string& form, const TFlags& continuation) {
        if (!suffix.CrossProduct)
          return;
        ForEachAffix(prefixFlags, true, form, [&](const TAffix& prefix, const auto& prefixed) {
          if (prefix.CrossProduct && IsWord(prefix.Continuation, continuation))
            Emit(prefixed);
        });
      };
      if (IsWord(suffix.Continuation, {}) || Has(suffix.Continuation, File.Circumfix))
        withPrefixes(word, suffix.Continuation);
      ForEachAffix(suffix.Continuation, false, word, [&](const TAffix& second, const auto& form) {
        if (IsWord(second.Continuation)) {
          Emit(form);
          withPrefixes(form, second.Continuation);
        }
      });
    });
    ForEachAffix(flags, true, root, [&](const TAffix& prefix, const std::u32string& word) {
      if (IsWord(prefix.Continuation))
        Emit(word);
      // Suffixes that only the prefix allows.
      ForEachAffix(prefix.Continuation, false, word, [&](const TAffix& suffix, const auto& form) {
        if (prefix.CrossProduct && suffix.CrossProduct && !Has(flags, suffix.Flag))
          Emit(form);
      });
    });
  }

  int Forms = 0;

 private:
  // An affixed form is a word unless it needs one more affix, or, for half a circumfix, the
  // other half.
  bool IsWord(const TFlags& continuation, const TFlags& other = {}) const {
    if (Has(continuation, File.NeedAffix))
      return false;
    return !Has(continuation, File.Circumfix) || Has(other, File.Circumfix);
  }

  template <class TOnForm>
  void ForEachAffix(const TFlags& flags, bool prefixes, const std::u32string& word,
                    TOnForm&& onForm) {
    for (const int flag : flags) {
      if (Skipped.contains(flag))
        continue;
      const auto at = File.AffixesOfFlag.find(flag);
      if (at == File.AffixesOfFlag.end())
        continue;
      for (const int index : at->second) {
        const TAffix& affix = File.Affixes[index];
        if (affix.Prefix == prefixes && Applies(affix, word))
          onForm(affix, Applied(affix, word));
      }
    }
  }

  bool Applies(const TAffix& affix, const std::u32string& word) const {
    const std::size_t strip = affix.Strip.size();
    const std::size_t length = affix.Condition.size();
    if (word.size() < length || word.size() < strip || (word.size() == strip && !File.FullStrip))
      return false;
    const std::size_t start = affix.Prefix ? 0 : word.size() - length;
    for (std::size_t i = 0; i < length; ++i) {
      if (!affix.Condition[i].Matches(word[start + i]))
        return false;
    }
    return affix.Prefix ? word.starts_with(affix.Strip) : word.ends_with(affix.Strip);
  }

  static std::u32string Applied(const TAffix& affix, const std::u32string& word) {
    if (affix.Prefix)
      return affix.Add + word.substr(affix.Strip.size());
    return word.substr(0, word.size() - affix.Strip.size()) + affix.Add;
  }

  void Emit(const std::u32string& word) {
    for (const char32_t c : word)
      EncodeUtf8(c, Out);
    Out += '\n';
    ++Forms;
  }

  const TAffixFile& File;
  std::set<int> Skipped;
  std::string& Out;
};

}  // namespace

THunspellExpansion ExpandHunspell(std::string_view dic, std::string_view aff,
                                  std::string_view skippedFlags) {
  THunspellExpansion expansion;
  TAffixFile file;
  expansion.Error = ReadAffixFile(aff, file);
  if (!expansion.Error.empty())
    return expansion;
  const TFlags skippedList = file.ParseFlagText(skippedFlags);
  TExpander expander(file, std::set<int>(skippedList.begin(), skippedList.end()), expansion.Words);
  ForEachSourceLine(dic, [&](std::string_view line, int number) {
    // The first line is the count of entries; a line that starts with a blank is a comment.
    if (line.empty() || line[0] == ' ' || line[0] == '\t' ||
        (number == 1 && line.find_first_not_of("0123456789 ") == line.npos))
      return;
    ++expansion.Entries;
    line = line.substr(0, std::min(line.find_first_of(" \t"), line.size()));
    std::string word;
    std::size_t i = 0;
    for (; i < line.size() && line[i] != '/'; ++i) {
      if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '/')
        ++i;
      word += line[i];
    }
    const TFlags flags = i < line.size() ? file.ParseFlags(line.substr(i + 1)) : TFlags{};
    expander.Expand(file.Decode(word), flags);
  });
  expansion.Forms = expander.Forms;
  return expansion;
}

#include "foundation/StoredTextList.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Text.h"
#include "support/RecordingPresenter.h"

namespace {

// The store's rules the plain way, with nothing remembered between calls: sections of lines,
// each look-up going through them from the top for the first name or key that SameText
// matches. The store must answer every call as this does, whatever it indexes or remembers.
class TModelStore {
 public:
  // Turns true at the first load or write and stays so. The erases leave it alone: a store that
  // has only been erased from still has no content.
  bool HasContent = false;

  void Load(std::string_view text) {
    Sections.clear();
    HasContent = true;
    // The mark is dropped at the very start of the text. Further on, its bytes are part of their
    // line, so a "[B]" behind them is no header.
    if (text.starts_with("\xEF\xBB\xBF"))
      text.remove_prefix(3);
    // Without a NUL, find gives npos and substr keeps the whole text.
    text = text.substr(0, text.find('\0'));
    std::size_t i = 0;
    while (i < text.size()) {
      const std::size_t start = i;
      while (i < text.size() && text[i] != '\r' && text[i] != '\n')
        ++i;
      const std::string_view line = text.substr(start, i - start);
      // CR LF is one line end, and so is a lone CR or LF. In "a", CR, CR, LF, "b" the first CR
      // ends "a" and the CR LF then ends an empty line, which is skipped below.
      if (i < text.size())
        i += text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
      if (line.empty() || line.front() == ';')
        continue;
      // A header needs two brackets, so "[" alone is an ordinary line, "[]" gives the empty name
      // and "[[x]]" the name "[x]". An ordinary line before the first header has no section to go
      // to and is dropped.
      if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
        Sections.push_back({std::string(line.substr(1, line.size() - 2)), {}});
      else if (!Sections.empty())
        Sections.back().Lines.emplace_back(line);
    }
  }

  // The canonical form: CR LF after each line and an empty line after each section, the last one
  // included. No sections give an empty string.
  std::string Text() const {
    std::string text;
    for (const auto& section : Sections) {
      text += "[" + section.Name + "]\r\n";
      for (const auto& line : section.Lines)
        text += line + "\r\n";
      text += "\r\n";
    }
    return text;
  }

  std::vector<std::string> SectionNames() const {
    std::vector<std::string> names;
    for (const auto& section : Sections)
      names.push_back(section.Name);
    return names;
  }

  bool HasSection(std::string_view name) const { return Find(name) >= 0; }

  // The first "=" ends the key: the line "x=y=1" has the key "x" and the value "y=1", so a look-up
  // of "x=y" misses it. Lines without "=" are passed over, and a second section of the same name
  // is not searched.
  std::optional<std::string> Lookup(std::string_view name, std::string_view key) const {
    const int s = Find(name);
    if (s < 0)
      return std::nullopt;
    for (const auto& line : Sections[s].Lines) {
      const auto equals = line.find('=');
      if (equals != std::string::npos && SameText(line.substr(0, equals), key))
        return line.substr(equals + 1);
    }
    return std::nullopt;
  }

  // The whole line is replaced, so the key takes the spelling of this call, while an existing
  // section keeps its own. Nothing is escaped: a value with a line end in it stays one entry until
  // the text is loaded again.
  void Write(const std::string& name, const std::string& key, const std::string& value) {
    HasContent = true;
    int s = Find(name);
    if (s < 0) {
      Sections.push_back({name, {}});
      s = static_cast<int>(Sections.size()) - 1;
    }
    for (auto& line : Sections[s].Lines) {
      const auto equals = line.find('=');
      if (equals != std::string::npos && SameText(line.substr(0, equals), key)) {
        line = key + "=" + value;
        return;
      }
    }
    Sections[s].Lines.push_back(key + "=" + value);
  }

  // Unlike Write, which stops at the first match, this removes all the duplicates, but only within
  // the first section of that name.
  void EraseKey(std::string_view name, std::string_view key) {
    const int s = Find(name);
    if (s < 0)
      return;
    std::erase_if(Sections[s].Lines, [key](const std::string& line) {
      const auto equals = line.find('=');
      return equals != std::string::npos && SameText(line.substr(0, equals), key);
    });
  }

  // Takes away one section; the next one of the same name then answers the look-ups.
  void EraseSection(std::string_view name) {
    const int s = Find(name);
    if (s >= 0)
      Sections.erase(Sections.begin() + s);
  }

  // A name and a key that occur in the content, for look-ups that hit.
  bool IsEmpty() const { return Sections.empty(); }
  // The remainder keeps an index in range, but the content must not be empty, or it would divide
  // by zero. Callers ask IsEmpty first.
  const std::string& NameAt(std::size_t i) const { return Sections[i % Sections.size()].Name; }
  // An index equal to Count, which KeyFor passes for an unknown name, wraps round to section 0. A
  // line without "=" gives the whole line as the key, for a look-up that finds no value on that
  // line.
  std::string KeyIn(std::size_t s, std::size_t i) const {
    const auto& lines = Sections[s % Sections.size()].Lines;
    if (lines.empty())
      return "";
    const std::string& line = lines[i % lines.size()];
    return line.substr(0, line.find('='));
  }
  std::size_t Count() const { return Sections.size(); }

 private:
  struct TSection {
    std::string Name;
    std::vector<std::string> Lines;
  };
  std::vector<TSection> Sections;

  int Find(std::string_view name) const {
    for (std::size_t s = 0; s < Sections.size(); ++s) {
      if (SameText(Sections[s].Name, name))
        return static_cast<int>(s);
    }
    return -1;
  }
};

// Names that fold alike in every way the store folds them: A to Z, letters beyond ASCII, a
// sign that folds to a plain letter, bytes that are no UTF-8, names across eight and sixteen
// bytes, and the empty name.
const std::vector<std::string> kNames = {"Game",
                                         "GAME",
                                         "game",
                                         "Map",
                                         "MAP",
                                         "Stock",
                                         "A",
                                         "\xC3\x89t\xC3\xA9",  // Été
                                         "\xC3\xA9T\xC3\x89",  // éTÉ
                                         "Stra\xC3\x9F"
                                         "e",
                                         "STRA\xC3\x9F"
                                         "E",
                                         "STRASSE",
                                         "\xC3\x9F",
                                         "\xE1\xBA\x9E",  // ß and its capital
                                         "K",
                                         "k",
                                         "\xE2\x84\xAA",  // the Kelvin sign folds to k
                                         "\xFF",
                                         "\xFF"
                                         "A",
                                         "\xFF"
                                         "a",
                                         "\xC3",
                                         "",
                                         " Game",
                                         "Game ",
                                         "[x]",
                                         "LongSectionName-17",
                                         "LONGSECTIONNAME-17",
                                         "longsectionname-17",
                                         "SectionBeyond\xC3\x89-8",
                                         "SECTIONBEYOND\xC3\xA9-8"};

// Some of these change their role when the text is loaded again: ";k" with the value "v" becomes a
// comment and is lost, and "[k" with the value "x]" makes "[k=x]", a header named "k=x".
const std::vector<std::string> kKeys = {"Score",
                                        "SCORE",
                                        "score",
                                        "L0",
                                        "l0",
                                        "Name",
                                        "",
                                        "K",
                                        "k",
                                        "\xE2\x84\xAA",
                                        "\xC3\x89",
                                        "\xC3\xA9",
                                        "\xC3\x9F",
                                        "\xFF",
                                        "\xC3",
                                        "\x80",
                                        "x=y",
                                        "a=",
                                        "a\xE0\x80\xBD",  // a long form of "a="
                                        ";k",
                                        "[k",
                                        "LongKeyName0123456",
                                        "longkeyname0123456",
                                        "LONGKEY\xC3\x89",
                                        "longkey\xC3\xA9",
                                        "KeyBeyond\xC3\x89xyz",
                                        "keybeyond\xC3\xA9XYZ"};

// The last three hold a line end or a NUL. Written and loaded again, the first of them splits its
// entry into a line "key=" and a header "[Game]". Value counts on these three standing at the end.
const std::vector<std::string> kValues = {"",         "1",        "v",
                                          "a=b",      "=",        "x]",
                                          "TRUE",     "\xC3\x89", "twenty characters ok",
                                          "\n[Game]", "\r",       std::string("n\0l", 3)};

class TRandom {
 public:
  explicit TRandom(std::uint32_t seed) : Engine(seed) {}

  // Gives 0 to n - 1, both ends included. n must be at least 1, since 0 - 1 wraps to the largest
  // size.
  std::size_t Below(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(Engine);
  }
  bool Chance(int percent) { return Below(100) < static_cast<std::size_t>(percent); }
  const std::string& Pick(const std::vector<std::string>& from) { return from[Below(from.size())]; }

  // Every letter A to Z in the other case, or as it stands.
  std::string Recase(std::string text) {
    // Bit 0x20 is the whole difference between the cases of an ASCII letter: "A" is 0x41 and "a"
    // is 0x61. Other bytes stay, so UTF-8 sequences are not broken up.
    for (char& c : text) {
      if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && Chance(50))
        c = static_cast<char>(c ^ 0x20);
    }
    return text;
  }

  // The small ranges, S0 to S23 here and L0 to L39 for keys, make repeats in different case
  // common.
  std::string Name() { return Chance(25) ? Recase("S" + std::to_string(Below(24))) : Pick(kNames); }
  std::string Key() { return Chance(35) ? Recase("L" + std::to_string(Below(40))) : Pick(kKeys); }
  // The last values, which would end a line or the text and are refused, come seldom.
  std::string Value() { return kValues[Below(kValues.size() - (Chance(5) ? 0 : 3))]; }

  // A name of the content in another case, or any name.
  std::string NameFor(const TModelStore& model) {
    if (model.IsEmpty() || Chance(20))
      return Name();
    const std::string& name = model.NameAt(Below(model.Count()));
    return Chance(50) ? name : Recase(name);
  }
  // Looks for the section by its exact bytes, so a recased name can miss it. The key then comes
  // from section 0, which is still a fair question to ask.
  std::string KeyFor(const TModelStore& model, const std::string& name) {
    if (model.IsEmpty() || Chance(30))
      return Key();
    std::size_t s = 0;
    while (s < model.Count() && model.NameAt(s) != name)
      ++s;
    const std::string key = model.KeyIn(s, Below(64));
    return Chance(50) ? key : Recase(key);
  }

  // A file as players and editors leave them: sections of every kind of line, every line end,
  // sometimes a byte-order mark or a NUL.
  std::string File() {
    static const char* const ends[] = {"\r\n", "\n", "\r"};
    std::string text = Chance(10) ? "\xEF\xBB\xBF" : "";
    // Some files have long sections of mostly lines without a key, whose keys then sit far
    // apart.
    const bool sparse = Chance(25);
    const std::size_t headers = sparse ? 3 : 15;
    const std::size_t plain = sparse ? 80 : 45;
    const std::size_t lines = Below(70);
    for (std::size_t n = 0; n < lines; ++n) {
      // In a usual file 0 to 14 gives a header, 15 to 17 an unclosed one, 18 to 22 a comment, 23
      // to 27 an empty line, 28 to 44 a bare key and the rest an entry. In a sparse file bare keys
      // take 16 to 79.
      const std::size_t kind = Below(100);
      if (kind < headers)
        text += "[" + Name() + "]";
      else if (kind < headers + 3)
        text += "[" + Name();
      else if (kind < headers + 8)
        text += ";" + Key() + "=" + Value();
      else if (kind < headers + 13)
        text += "";
      else if (kind < plain)
        text += Key();  // no "=" unless the key has one
      else
        text += Key() + "=" + Value();
      text += ends[Below(3)];
    }
    // The NUL may land anywhere, even inside the byte-order mark or right at the end, and cuts off
    // what follows it.
    if (Chance(3))
      text.insert(Below(text.size() + 1), 1, '\0');
    return text;
  }

 private:
  std::mt19937 Engine;
};

// Makes a difference readable in the test log: the byte 0xC3 comes out as \xC3. The unsigned byte
// matters, since a negative char would give an index outside the digits.
std::string Printable(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      out += c;
    } else {
      static const char digits[] = "0123456789ABCDEF";
      out += "\\x";
      out += digits[byte >> 4];
      out += digits[byte & 15];
    }
  }
  return out;
}

// One run of random calls, each answered by the store and by the model and compared at once.
// Returns the first difference, or nothing.
std::optional<std::string> RunAgainstModel(std::uint32_t seed, int steps) {
  TRandom random(seed);
  TStoredTextList store;
  TModelStore model;
  constexpr char absent[] = "\x01(absent)";
  // Reads and writes come in runs on one section, as a load reads the keys of a section one
  // after the other and a save writes the whole map.
  bool runReads = true;
  std::string runName;
  std::size_t runLeft = 0;
  for (int step = 0; step < steps; ++step) {
    std::string call;
    std::string difference;
    if (runLeft == 0) {
      const std::size_t kind = random.Below(200);
      if (kind < 2) {
        const std::string file = random.File();
        call = "LoadText(\"" + Printable(file) + "\")";
        store.LoadText(file);
        model.Load(file);
      } else if (kind < 5) {
        call = "LoadText(Text())";
        store.LoadText(store.Text());
        model.Load(model.Text());
      } else if (kind < 165) {
        runReads = kind < 95;
        runName = random.NameFor(model);
        runLeft = runReads ? 1 + random.Below(3) : random.Chance(10) ? 1 + random.Below(30) : 1;
      } else if (kind < 185) {
        const std::string name = random.NameFor(model);
        const std::string key = random.KeyFor(model, name);
        call = "EraseKey(\"" + Printable(name) + "\", \"" + Printable(key) + "\")";
        store.EraseKey(name, key);
        model.EraseKey(name, key);
      } else {
        const std::string name = random.NameFor(model);
        call = "EraseSection(\"" + Printable(name) + "\")";
        store.EraseSection(name);
        model.EraseSection(name);
      }
    }
    if (runLeft > 0) {
      --runLeft;
      const std::string key = random.KeyFor(model, runName);
      if (runReads) {
        call = "ReadText(\"" + Printable(runName) + "\", \"" + Printable(key) + "\")";
        std::string value = absent;
        store.ReadText(runName, key, INT_MAX, value, true);
        const std::string modelled = model.Lookup(runName, key).value_or(absent);
        if (value != modelled)
          difference =
              " read \"" + Printable(value) + "\", expected \"" + Printable(modelled) + "\"";
        if (difference.empty() && store.HasSection(runName) != model.HasSection(runName))
          difference = " disagreed on whether the section is there";
      } else {
        const std::string value = random.Value();
        call = "WriteText(\"" + Printable(runName) + "\", \"" + Printable(key) + "\", \"" +
               Printable(value) + "\")";
        // A value that would end its line is refused, and the store stays as it was.
        if (HoldsLineBreak(runName) || HoldsLineBreak(key) || HoldsLineBreak(value)) {
          bool refused = false;
          try {
            store.WriteText(runName, key, value);
          } catch (const TRaisedErr&) {
            refused = true;
          }
          if (!refused)
            difference = " wrote a line break";
        } else {
          store.WriteText(runName, key, value);
          model.Write(runName, key, value);
        }
      }
    }
    if (difference.empty() && store.HasContent() != model.HasContent)
      difference = std::string(" left HasContent ") + (store.HasContent() ? "true" : "false");
    if (difference.empty() && store.Text() != model.Text())
      difference = " gave\n" + Printable(store.Text()) + "\nexpected\n" + Printable(model.Text());
    if (difference.empty() && store.SectionNames() != model.SectionNames())
      difference = " changed the section names apart from the text";
    if (!difference.empty())
      return "seed " + std::to_string(seed) + ", step " + std::to_string(step) + ": " + call +
             difference;
  }
  return std::nullopt;
}

TEST(StoredTextListModelTest, EveryCallAnswersAsTheSectionsReadFromTheTopWould) {
  // Copied into a string, because the next setlocale call may overwrite the text behind the
  // pointer.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
  TRecordingPresenter presenter;
  // Each seed starts with a fresh store and model that have loaded nothing, so calls before the
  // first load are tried too.
  for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    if (const auto difference = RunAgainstModel(seed, 2000))
      ADD_FAILURE() << *difference;
  }
  EXPECT_TRUE(presenter.Reports.empty());
  std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace

#include "foundation/StoredTextList.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/Dialogs.h"
#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/FileWrite.h"
#include "foundation/FoldedIndex.h"
#include "foundation/Text.h"
#include "foundation/Translate.h"
#include "foundation/WholeFile.h"

namespace {

// ---- Lines -----------------------------------------------------------------------------------

bool IsHeader(std::string_view line) {
  return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// Blank lines and comments are no part of the content.
bool IsContent(std::string_view line) {
  return !line.empty() && line.front() != ';';
}

// The first c in [from, end), or end.
const char* FindByte(const char* from, const char* end, char c) {
  const void* found = std::memchr(from, c, static_cast<std::size_t>(end - from));
  return found ? static_cast<const char*>(found) : end;
}

// Calls take(line) for every line of text up to its first NUL. CR LF, CR and LF all end a line.
// The next CR and the next LF are each looked for again only once a line has passed them, so
// a text of one kind of line end is searched once for the other kind.
template <class Take>
void ForEachLine(std::string_view text, Take&& take) {
  text = text.substr(0, text.find('\0'));
  const char* const end = text.data() + text.size();
  const char* start = text.data();
  const char* cr = FindByte(start, end, '\r');
  const char* lf = FindByte(start, end, '\n');
  while (start < end) {
    if (cr < start)
      cr = FindByte(start, end, '\r');
    if (lf < start)
      lf = FindByte(start, end, '\n');
    const char* lineEnd = cr < lf ? cr : lf;
    take(std::string_view(start, static_cast<std::size_t>(lineEnd - start)));
    start = lineEnd == cr && lf == cr + 1 ? lf + 1 : lineEnd + 1;
  }
}

constexpr std::uint32_t kNoKey = UINT32_MAX;

// A line read from the file stays in the file's text, which the content keeps; a line
// written since has a text of its own. Reading a store thus takes no memory line by line.
struct TLine {
  const char* Read = nullptr;  // in the file's text, or nullptr for Own
  std::uint32_t ReadSize = 0;
  std::uint32_t KeyEnd = kNoKey;  // where the line's "=" is, or kNoKey
  std::string Own;

  std::string_view Text() const {
    return Read != nullptr ? std::string_view(Read, ReadSize) : std::string_view(Own);
  }
};

// Where the first "=" of line is, or kNoKey.
std::uint32_t KeyEndOf(std::string_view line) {
  const auto equals = line.find('=');
  return equals == std::string_view::npos ? kNoKey : static_cast<std::uint32_t>(equals);
}

struct TSection {
  // In the file's text, or in OwnName for a section written since; a section never moves.
  std::string_view Name;
  std::string OwnName;
  // The lines as read stay one piece of the file's text until the first look-up into the
  // section: the sections nobody asks for, such as the other programs' keys in the uninstall
  // record, are never split into lines. Unsplit still holds the blank lines and comments
  // between the lines; UnsplitSize is what its lines take in Text(). The store is used from
  // one thread only.
  mutable std::vector<TLine> Lines;
  mutable std::string_view Unsplit;
  mutable std::size_t UnsplitSize = 0;
  mutable std::size_t UnsplitCount = 0;
  // Made at the first look-up into a section of more than a few lines; the keys of a shorter
  // one are gone through, as a table would take memory and hash every key first.
  static constexpr std::size_t LinesGoneThrough = 8;
  mutable TFoldedIndex FirstLineOfKey;
  mutable bool Indexed = false;

  // One more line of the file's text, which outlives the section, after those given so far.
  void AddRead(std::string_view line) {
    const char* begin = Unsplit.empty() ? line.data() : Unsplit.data();
    Unsplit = std::string_view(begin, static_cast<std::size_t>(line.data() + line.size() - begin));
    UnsplitSize += line.size() + 2;
    ++UnsplitCount;
  }

  // Calls take(line) for each line as Text() writes it.
  template <class Take>
  void ForEachLineText(Take&& take) const {
    if (Unsplit.empty()) {
      for (const TLine& line : Lines)
        take(line.Text());
      return;
    }
    ForEachLine(Unsplit, [&take](std::string_view line) {
      if (IsContent(line))
        take(line);
    });
  }

  std::size_t TextSize() const {
    std::size_t size = UnsplitSize;
    for (const TLine& line : Lines)
      size += line.Text().size() + 2;
    return size;
  }

  auto KeyAt() const {
    return [this](std::size_t i) { return Lines[i].Text().substr(0, Lines[i].KeyEnd); };
  }

  // The first line whose key matches.
  std::optional<std::size_t> FindKey(std::string_view key) const {
    Split();
    if (!Indexed && Lines.size() <= LinesGoneThrough) {
      for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (Lines[i].KeyEnd != kNoKey && SameFolded(KeyAt()(i), key))
          return i;
      }
      return std::nullopt;
    }
    if (!Indexed) {
      FirstLineOfKey.Reserve(Lines.size(), KeyAt());
      for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (Lines[i].KeyEnd != kNoKey)
          FirstLineOfKey.Add(KeyAt()(i), i, KeyAt());
      }
      Indexed = true;
    }
    return FirstLineOfKey.Find(key, KeyAt());
  }

  void AppendOwn(std::string line) {
    TLine& added = NewLine();
    added.Own = std::move(line);
    KeyFound(added, KeyEndOf(added.Own));
  }

  // The value after the first "=" of the first line whose key matches.
  std::optional<std::string_view> ValueOf(std::string_view key) const {
    const auto found = FindKey(key);
    if (!found)
      return std::nullopt;
    const TLine& line = Lines[*found];
    return line.Text().substr(line.KeyEnd + 1);
  }

  void Write(const std::string& key, const std::string& value) {
    const auto found = FindKey(key);
    if (!found) {
      std::string line;
      line.reserve(key.size() + 1 + value.size());
      AppendOwn(std::move(line.append(key).append(1, '=').append(value)));
      return;
    }
    // The new key differs at most in case, so the index stays right; "=" may have moved.
    // The line is rewritten where it is; one written before mostly takes no new memory.
    TLine& line = Lines[*found];
    line.Own.assign(key).append(1, '=').append(value);
    line.Read = nullptr;
    line.KeyEnd = static_cast<std::uint32_t>(key.size());
  }

  // Every line of that key goes, so that no later duplicate comes to light.
  void Erase(std::string_view key) {
    Split();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
      if (Lines[i].KeyEnd != kNoKey && SameFolded(KeyAt()(i), key))
        continue;
      if (kept != i)
        Lines[kept] = std::move(Lines[i]);
      ++kept;
    }
    if (kept == Lines.size())
      return;
    Lines.resize(kept);
    FirstLineOfKey.Clear();
    Indexed = false;
  }

 private:
  // Before the first line is indexed, written or erased.
  void Split() const {
    if (Unsplit.empty())
      return;
    Lines.reserve(UnsplitCount);
    ForEachLine(Unsplit, [this](std::string_view line) {
      if (!IsContent(line))
        return;
      TLine& added = Lines.emplace_back();
      if (line.size() <= UINT32_MAX) {
        added.Read = line.data();
        added.ReadSize = static_cast<std::uint32_t>(line.size());
      } else {
        added.Own.assign(line);
      }
      added.KeyEnd = KeyEndOf(line);
    });
    Unsplit = {};
    UnsplitSize = 0;
    UnsplitCount = 0;
  }

  TLine& NewLine() {
    if (Lines.empty())
      Lines.reserve(4);  // most sections are a few lines: one piece of memory for them
    return Lines.emplace_back();
  }

  // Sets the new last line's key, and adds it to the index if there is one.
  void KeyFound(TLine& added, std::uint32_t keyEnd) {
    added.KeyEnd = keyEnd;
    if (Indexed && keyEnd != kNoKey)
      FirstLineOfKey.Add(KeyAt()(Lines.size() - 1), Lines.size() - 1, KeyAt());
  }
};

// Sections are made in blocks of growing size and never move, so that a file of many sections
// does not take memory section by section. An erased section is emptied and used again.
class TSectionPool {
 public:
  TSection* New() {
    if (!Free.empty()) {
      TSection* section = Free.back();
      Free.pop_back();
      return section;
    }
    if (Blocks.empty() || UsedInLast == LastSize) {
      LastSize = Blocks.empty() ? 8 : LastSize * 2;
      Blocks.push_back(std::make_unique<TSection[]>(LastSize));
      UsedInLast = 0;
    }
    return &Blocks.back()[UsedInLast++];
  }

  void Delete(TSection* section) {
    *section = TSection();
    Free.push_back(section);
  }

 private:
  std::vector<std::unique_ptr<TSection[]>> Blocks;
  std::size_t LastSize = 0;
  std::size_t UsedInLast = 0;
  std::vector<TSection*> Free;
};

}  // namespace

// ---- The content -----------------------------------------------------------------------------

struct TStoredTextList::TContent {
  // The text the content was read from, which its names and unwritten lines lie in.
  std::string Source;
  // Sections sit in the pool, so that their names and the lines' index never see them move.
  TSectionPool Pool;
  std::vector<TSection*> List;
  // The first section of each name, made at the third look-up that the recent look-ups below
  // do not answer: a file read for one or two sections, such as
  // the uninstall record for the game's key, is gone through instead of having every name
  // hashed. Erasing a section starts this over.
  static constexpr int ScansBeforeIndex = 2;
  mutable TFoldedIndex FirstSectionOfName;
  mutable bool Indexed = false;
  mutable int ScansLeft = ScansBeforeIndex;
  // What the last two look-ups found, the latest first. Reads and writes come section by
  // section, or in turns between two, such as a dictionary's two tables letter by letter, and
  // the sections may be missing too. A name spelt exactly as a section found finds it again
  // without being hashed: it is the first of its name, and no section can come before it until
  // one is erased. A name spelt exactly as one found missing is missing until a section is added.
  struct TLookup {
    TSection* Found = nullptr;
    std::string Missing;  // when nothing was found
    bool Valid = false;

    bool Answers(std::string_view name) const {
      return Valid && name == (Found != nullptr ? Found->Name : std::string_view(Missing));
    }
  };
  mutable TLookup Recent[2];

  auto NameAt() const {
    return [this](std::size_t i) { return std::string_view(List[i]->Name); };
  }

  static std::unique_ptr<TContent> FromFile(const std::string& path) {
    auto content = std::make_unique<TContent>();
    if (IsRegularFile(path))
      content->Parse(ReadWholeFile(path));
    return content;
  }

  // Editors that mark their files as UTF-8 put a byte-order mark first; it is no part of the
  // first line, which would then be no header and take its whole section with it.
  // Called once, on a new content.
  void Parse(std::string text) {
    Source = std::move(text);
    std::string_view rest = Source;
    if (rest.starts_with("\xEF\xBB\xBF"))
      rest.remove_prefix(3);
    ForEachLine(rest, [this](std::string_view line) {
      if (!IsContent(line))
        return;
      if (IsHeader(line)) {
        AddSection(line.substr(1, line.size() - 2), true);
      } else if (!List.empty()) {
        List.back()->AddRead(line);
      }
    });
  }

  // Sized first and then filled, so the text is written in one piece of memory.
  std::string Serialize() const {
    std::size_t size = 0;
    for (const TSection* section : List)
      size += section->Name.size() + 6 + section->TextSize();
    std::string text(size, '\0');
    char* out = text.data();
    const auto put = [&out](std::string_view piece) {
      std::memcpy(out, piece.data(), piece.size());
      out += piece.size();
    };
    for (const TSection* section : List) {
      put("[");
      put(section->Name);
      put("]\r\n");
      section->ForEachLineText([&put](std::string_view line) {
        put(line);
        put("\r\n");
      });
      put("\r\n");
    }
    return text;
  }

  // A name in Source is kept where it is; any other is copied.
  TSection& AddSection(std::string_view name, bool inSource) {
    if (List.empty())
      List.reserve(8);  // as many as the pool's first block
    List.push_back(Pool.New());
    TSection& added = *List.back();
    if (inSource) {
      added.Name = name;
    } else {
      added.OwnName.assign(name);
      added.Name = added.OwnName;
    }
    if (Indexed)
      FirstSectionOfName.Add(List.back()->Name, List.size() - 1, NameAt());
    for (TLookup& lookup : Recent)
      lookup.Valid = lookup.Valid && lookup.Found != nullptr;
    return *List.back();
  }

  std::optional<std::size_t> Scan(std::string_view name) const {
    for (std::size_t i = 0; i < List.size(); ++i) {
      if (SameFolded(List[i]->Name, name))
        return i;
    }
    return std::nullopt;
  }

  // Where the first section of that name is.
  std::optional<std::size_t> PositionOf(std::string_view name) const {
    if (!Indexed && ScansLeft > 0) {
      --ScansLeft;
      return Scan(name);
    }
    if (!Indexed) {
      FirstSectionOfName.AddAll(List.size(), NameAt());
      Indexed = true;
    }
    return FirstSectionOfName.Find(name, NameAt());
  }

  TSection* Find(std::string_view name) const {
    for (const TLookup& lookup : Recent) {
      if (lookup.Answers(name))
        return lookup.Found;
    }
    const auto found = PositionOf(name);
    return Remember(name, found ? List[*found] : nullptr);
  }

  TSection& FindOrAdd(const std::string& name) {
    if (TSection* found = Find(name))
      return *found;
    // None was found, so the new section is the first of its name. It takes the latest place,
    // which mostly held that name as missing.
    TSection& added = AddSection(name, false);
    Recent[0].Found = &added;
    Recent[0].Valid = true;
    return added;
  }

  TSection* Remember(std::string_view name, TSection* found) const {
    std::swap(Recent[0], Recent[1]);  // the older one's memory is used again
    Recent[0].Found = found;
    if (found == nullptr)
      Recent[0].Missing.assign(name);
    Recent[0].Valid = true;
    return found;
  }

  // The index would be made only to be dropped again.
  void Erase(std::string_view name) {
    const auto found = Indexed ? FirstSectionOfName.Find(name, NameAt()) : Scan(name);
    if (!found)
      return;
    for (TLookup& lookup : Recent)
      lookup.Valid = false;
    Pool.Delete(List[*found]);
    List.erase(List.begin() + static_cast<std::ptrdiff_t>(*found));
    FirstSectionOfName.Clear();
    Indexed = false;
    ScansLeft = ScansBeforeIndex;
  }
};

namespace {

// An invalid stored value: raised, trapped and shown at one site, then finished there, so the
// enclosing load carries on with the next key.
void ReportInvalidValue(bool quiet, const TErrSite& site, const std::string& description,
                        const std::string& section, const std::string& key) {
  if (quiet)
    return;
  Err.Raise(site.File, site.Function(), site.Line, description, section, key, 0);
  Err.Trap(site);
  Err.Show(description);
  Err.Pending = false;
}

}  // namespace

// ---- The store -------------------------------------------------------------------------------

TStoredTextList::TStoredTextList(std::string fileName) : FileName(std::move(fileName)) {}

TStoredTextList::~TStoredTextList() = default;

namespace {

const std::string& LoadFailedMessage() {
  static const std::string message = TR_NOOP("Errors", "Failed to load file.");
  return message;
}

}  // namespace

// The message is made once, not at every load: stores are loaded often.
bool TStoredTextList::Load() {
  const auto body = [&] { Build([this] { return TContent::FromFile(FileName); }); };
  return !(Quiet ? GuardDrop(ERR_SITE, body) : GuardReport(ERR_SITE, LoadFailedMessage(), body));
}

bool TStoredTextList::LoadText(std::string_view text) {
  const auto body = [&] {
    Build([text] {
      auto content = std::make_unique<TContent>();
      content->Parse(std::string(text));
      return content;
    });
  };
  return !(Quiet ? GuardDrop(ERR_SITE, body) : GuardReport(ERR_SITE, LoadFailedMessage(), body));
}

void TStoredTextList::Build(const std::function<std::unique_ptr<TContent>()>& read) {
  Sections.reset();
  Sections = read();
  if (OnLoad)
    OnLoad(*this);
}

bool TStoredTextList::LoadFrom(const std::string& fileName) {
  FileName = fileName;
  return Load();
}

bool TStoredTextList::Save(bool ask) {
  bool declined = false;
  const auto body = [&] {
    // No blank after the closing quote: the question has always read so, and it stays so.
    if (ask && PathExists(FileName) &&
        //: %1 is a file name.
        !ShowQueryBox(
            WithArgs(Tr("Messages", "File \"%1\"already exists.\nOverwrite it?"), {FileName}))) {
      declined = true;
      return;
    }
    // Without content the save would throw away every key the owner does not write.
    if (!Sections)
      Sections = TContent::FromFile(FileName);
    if (OnSave)
      OnSave(*this);
    ClearReadOnlyAttr(FileName);
    WriteFileAtomically(FileName, Sections->Serialize());
  };
  const bool failed = Quiet
                          ? GuardDrop(ERR_SITE, body)
                          : GuardReport(ERR_SITE, TR_NOOP("Errors", "Failed to save file."), body);
  return !failed && !declined;
}

bool TStoredTextList::SaveAs(const std::string& fileName, bool ask) {
  FileName = fileName;
  if (!Sections)
    Sections = TContent::FromFile(FileName);
  return Save(ask);
}

std::string TStoredTextList::Text() const {
  return Sections ? Sections->Serialize() : std::string();
}

bool TStoredTextList::HasContent() const {
  return Sections != nullptr;
}

void TStoredTextList::TakeContent(TStoredTextList& other) {
  FileName = other.FileName;
  Sections = std::move(other.Sections);
}

void TStoredTextList::EraseSection(const std::string& section) {
  if (Sections)
    Sections->Erase(section);
}

void TStoredTextList::EraseKey(const std::string& section, const std::string& key) {
  if (!Sections)
    return;
  if (TSection* found = Sections->Find(section))
    found->Erase(key);
}

std::vector<std::string> TStoredTextList::SectionNames() const {
  std::vector<std::string> names;
  if (Sections) {
    for (const auto& section : Sections->List)
      names.emplace_back(section->Name);
  }
  return names;
}

bool TStoredTextList::HasSection(const std::string& section) const {
  return Sections && Sections->Find(section) != nullptr;
}

std::optional<std::string_view> TStoredTextList::Lookup(const std::string& section,
                                                        const std::string& key) const {
  const TSection* found = Sections ? Sections->Find(section) : nullptr;
  return found ? found->ValueOf(key) : std::nullopt;
}

TStoredTextList::TContent& TStoredTextList::Content() {
  if (!Sections)
    Sections = std::make_unique<TContent>();
  return *Sections;
}

void TStoredTextList::ReadText(const std::string& section, const std::string& key, int maxLength,
                               std::string& value, bool emptyAllowed) {
  const std::string_view result = Lookup(section, key).value_or(value);
  if (result.empty() && !emptyAllowed)
    return;
  if (static_cast<long long>(result.size()) > maxLength) {
    ReportInvalidValue(Quiet, ERR_SITE, TR_NOOP("Errors", "Invalid length."), section, key);
    return;
  }
  value.assign(result);
}

// A line break would cut the entry in two, and the second half could pass for a header or a key
// of its own at the next load.
void TStoredTextList::WriteText(const std::string& section, const std::string& key,
                                const std::string& value) {
  if (HoldsLineBreak(section) || HoldsLineBreak(key) || HoldsLineBreak(value))
    RAISE_ERR(LineBreakInTextText, section, key);
  Content().FindOrAdd(section).Write(key, value);
}

void TStoredTextList::ReadChar(const std::string& section, const std::string& key, char& value) {
  const auto stored = Lookup(section, key);
  if (!stored)
    return;  // keeps the current character, 0 included
  const std::string_view result = *stored;
  if (result.size() >= 2)
    ReportInvalidValue(Quiet, ERR_SITE, TR_NOOP("Errors", "Invalid length."), section, key);
  if (!result.empty())
    value = result.front();
}

void TStoredTextList::WriteChar(const std::string& section, const std::string& key, char value) {
  WriteText(section, key, value == 0 ? std::string() : std::string(1, value));
}

void TStoredTextList::ReadBool(const std::string& section, const std::string& key, bool& value) {
  if (const auto stored = Lookup(section, key))
    value = TextToBool(*stored);
}

void TStoredTextList::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteText(section, key, BoolToText(value));
}

void TStoredTextList::ReadInt(const std::string& section, const std::string& key, int minimum,
                              int maximum, int& value) {
  int candidate = value;
  if (const auto text = Lookup(section, key)) {
    int parsed = 0;
    if (TryStrToInt(*text, parsed))
      candidate = parsed;
  }
  if (candidate < minimum || candidate > maximum) {
    ReportInvalidValue(Quiet, ERR_SITE, TR_NOOP("Errors", "Invalid limits."), section, key);
    return;
  }
  value = candidate;
}

void TStoredTextList::WriteInt(const std::string& section, const std::string& key, int value) {
  WriteText(section, key, IntToStr(value));
}

std::string BoolToText(bool value) {
  return value ? "TRUE" : "FALSE";
}

bool TextToBool(std::string_view text) {
  return text == "TRUE";
}

#include "foundation/StoredTextList.h"

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/Dialogs.h"
#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/Text.h"
#include "foundation/WholeFile.h"

namespace {

// ---- Lines -----------------------------------------------------------------------------------

// The name of a "Key=Value" line, or nothing for a line without "=".
std::optional<std::string_view> KeyOf(std::string_view line) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos)
    return std::nullopt;
  return line.substr(0, equals);
}

bool IsHeader(std::string_view line) {
  return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// Calls take(line) for every line of text up to its first NUL. CR LF, CR and LF all end a line.
template <class Take>
void ForEachLine(std::string_view text, Take&& take) {
  text = text.substr(0, text.find('\0'));
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n')
      ++end;
    take(text.substr(start, end - start));
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
      ++end;
    start = end + 1;
  }
}

// Texts differing only in case share one folded key, so the first of them wins the index.
using TFirstIndex = std::unordered_map<std::string, std::size_t>;

struct TSection {
  std::string Name;
  std::vector<std::string> Lines;
  TFirstIndex FirstLineOfKey;

  void Append(std::string line) {
    if (const auto key = KeyOf(line))
      FirstLineOfKey.emplace(FoldCase(*key), Lines.size());
    Lines.push_back(std::move(line));
  }

  const std::string* Find(const std::string& key) const {
    const auto found = FirstLineOfKey.find(FoldCase(key));
    return found == FirstLineOfKey.end() ? nullptr : &Lines[found->second];
  }

  void Write(const std::string& key, const std::string& value) {
    std::string line = key + "=" + value;
    const auto found = FirstLineOfKey.find(FoldCase(key));
    if (found != FirstLineOfKey.end()) {
      Lines[found->second] = std::move(line);
    } else {
      Append(std::move(line));
    }
  }
};

}  // namespace

// ---- The content -----------------------------------------------------------------------------

struct TStoredTextList::TContent {
  std::vector<TSection> List;
  TFirstIndex FirstSectionOfName;

  static std::unique_ptr<TContent> FromFile(const std::string& path) {
    auto content = std::make_unique<TContent>();
    if (IsRegularFile(path))
      content->Parse(ReadWholeFile(path));
    return content;
  }

  void Parse(std::string_view text) {
    ForEachLine(text, [this](std::string_view line) {
      if (line.empty() || line.front() == ';')
        return;
      if (IsHeader(line)) {
        AddSection(std::string(line.substr(1, line.size() - 2)));
      } else if (!List.empty()) {
        List.back().Append(std::string(line));
      }
    });
  }

  std::string Serialize() const {
    std::string text;
    for (const auto& section : List) {
      text += "[" + section.Name + "]\r\n";
      for (const auto& line : section.Lines)
        text.append(line).append("\r\n");
      text += "\r\n";
    }
    return text;
  }

  TSection& AddSection(std::string name) {
    FirstSectionOfName.emplace(FoldCase(name), List.size());
    List.push_back(TSection{std::move(name), {}, {}});
    return List.back();
  }

  const TSection* Find(const std::string& name) const {
    const auto found = FirstSectionOfName.find(FoldCase(name));
    return found == FirstSectionOfName.end() ? nullptr : &List[found->second];
  }

  TSection& FindOrAdd(const std::string& name) {
    const auto found = FirstSectionOfName.find(FoldCase(name));
    return found == FirstSectionOfName.end() ? AddSection(name) : List[found->second];
  }

  void Erase(const std::string& name) {
    const auto found = FirstSectionOfName.find(FoldCase(name));
    if (found == FirstSectionOfName.end())
      return;
    List.erase(List.begin() + static_cast<std::ptrdiff_t>(found->second));
    FirstSectionOfName.clear();
    for (std::size_t i = 0; i < List.size(); ++i) {
      FirstSectionOfName.emplace(FoldCase(List[i].Name), i);
    }
  }
};

namespace {

// An invalid stored value: raised, trapped and shown at one site, then finished there, so the
// enclosing load carries on with the next key.
void ReportInvalidValue(const TErrSite& site, const std::string& description,
                        const std::string& section, const std::string& key) {
  Err.Raise(site.File, site.Function, site.Line, description, section, key, 0);
  Err.Trap(site);
  Err.Show(description);
  Err.Pending = false;
}

}  // namespace

// ---- The store -------------------------------------------------------------------------------

TStoredTextList::TStoredTextList(std::string fileName) : FileName(std::move(fileName)) {}

TStoredTextList::~TStoredTextList() = default;

bool TStoredTextList::Load() {
  const bool failed = GuardReport(ERR_SITE, "Failed to load file.", [&] {
    Sections.reset();
    Sections = TContent::FromFile(FileName);
    if (OnLoad)
      OnLoad(*this);
  });
  return !failed;
}

bool TStoredTextList::LoadFrom(const std::string& fileName) {
  FileName = fileName;
  return Load();
}

bool TStoredTextList::Save(bool ask) {
  bool declined = false;
  const bool failed = GuardReport(ERR_SITE, "Failed to save file.", [&] {
    if (ask && PathExists(FileName) &&
        !ShowQueryBox("File \"" + FileName + "\"already exists.\nOverwrite it?")) {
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
  });
  return !failed && !declined;
}

bool TStoredTextList::SaveAs(const std::string& fileName, bool ask) {
  FileName = fileName;
  if (!Sections)
    Sections = TContent::FromFile(FileName);
  return Save(ask);
}

bool TStoredTextList::HasContent() const {
  return Sections != nullptr;
}

void TStoredTextList::EraseSection(const std::string& section) {
  if (Sections)
    Sections->Erase(section);
}

std::optional<std::string> TStoredTextList::Lookup(const std::string& section,
                                                   const std::string& key) const {
  const TSection* found = Sections ? Sections->Find(section) : nullptr;
  const std::string* line = found ? found->Find(key) : nullptr;
  if (line == nullptr)
    return std::nullopt;
  return line->substr(line->find('=') + 1);
}

TStoredTextList::TContent& TStoredTextList::Content() {
  if (!Sections)
    Sections = std::make_unique<TContent>();
  return *Sections;
}

void TStoredTextList::ReadText(const std::string& section, const std::string& key, int maxLength,
                               std::string& value, bool emptyAllowed) {
  std::string result = Lookup(section, key).value_or(value);
  if (result.empty() && !emptyAllowed)
    return;
  if (static_cast<long long>(result.size()) > maxLength) {
    ReportInvalidValue(ERR_SITE, "Invalid length.", section, key);
    return;
  }
  value = std::move(result);
}

void TStoredTextList::WriteText(const std::string& section, const std::string& key,
                                const std::string& value) {
  Content().FindOrAdd(section).Write(key, value);
}

void TStoredTextList::ReadChar(const std::string& section, const std::string& key, char& value) {
  const std::string current = value == 0 ? std::string() : std::string(1, value);
  const std::string result = Lookup(section, key).value_or(current);
  if (result.size() >= 2)
    ReportInvalidValue(ERR_SITE, "Invalid length.", section, key);
  if (!result.empty())
    value = result.front();
}

void TStoredTextList::WriteChar(const std::string& section, const std::string& key, char value) {
  WriteText(section, key, value == 0 ? std::string() : std::string(1, value));
}

void TStoredTextList::ReadBool(const std::string& section, const std::string& key, bool& value) {
  value = TextToBool(Lookup(section, key).value_or(BoolToText(value)));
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
    ReportInvalidValue(ERR_SITE, "Invalid limits.", section, key);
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

bool TextToBool(const std::string& text) {
  return text == "TRUE";
}

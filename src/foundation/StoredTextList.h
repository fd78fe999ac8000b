// One key-value text file held in memory: named sections of "Key=Value" lines.
// Options, dictionaries and saved games are all such stores.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TStoredTextList {
 public:
  using THook = std::function<void(TStoredTextList&)>;

  explicit TStoredTextList(std::string fileName = {});
  virtual ~TStoredTextList();
  TStoredTextList(const TStoredTextList&) = delete;
  TStoredTextList& operator=(const TStoredTextList&) = delete;

  std::string FileName;
  THook OnLoad;  // called after each successful read of the file
  THook OnSave;  // called just before the file is written
  // A quiet store reports nothing: a failed Load or Save only returns false, and an invalid
  // value is passed over. For files the player never sees, such as the uninstall record.
  bool Quiet = false;

  // Re-reads FileName and calls OnLoad. Reports its own failures; false after one.
  // A missing file is no failure: it gives empty content.
  bool Load();
  bool LoadFrom(const std::string& fileName);
  // As Load, with text in place of the file's bytes; FileName stays as it is.
  bool LoadText(std::string_view text);
  // Asks before overwriting when ask is set, calls OnSave, writes. False when declined or failed.
  // The old file is replaced only once the new one is complete, so a failed save leaves it whole.
  bool Save(bool ask);
  // Binds the store to fileName and saves. A store without content first reads that file, so
  // keys the owner does not write survive; a failure of that read is raised to the caller.
  bool SaveAs(const std::string& fileName, bool ask);

  // The file as Save writes it; empty without content.
  std::string Text() const;
  // True once a Load or SaveAs has built the content.
  bool HasContent() const;
  // Takes over other's file name and content, as if this store had loaded that file; other
  // is left without content.
  void TakeContent(TStoredTextList& other);
  // Removes the first section of that name with all its lines.
  void EraseSection(const std::string& section);
  // Removes every line of that key from the first section of that name.
  void EraseKey(const std::string& section, const std::string& key);
  // The names of the sections, in file order; a name that occurs twice is listed twice.
  std::vector<std::string> SectionNames() const;
  // Whether a section of that name is there, the case of its letters aside.
  bool HasSection(const std::string& section) const;

  // Every read keeps the current value when the key is absent or its value unreadable.
  // An invalid value is reported at once, and the read returns normally.
  void ReadText(const std::string& section, const std::string& key, int maxLength,
                std::string& value, bool emptyAllowed);
  // Raises "The text holds a line break, which cannot be stored." for a section, key or value
  // with CR, LF or NUL in it; the save it is part of then fails, and the file stays as it was.
  void WriteText(const std::string& section, const std::string& key, const std::string& value);
  void ReadChar(const std::string& section, const std::string& key, char& value);
  void WriteChar(const std::string& section, const std::string& key, char value);
  void ReadBool(const std::string& section, const std::string& key, bool& value);
  void WriteBool(const std::string& section, const std::string& key, bool value);
  void ReadInt(const std::string& section, const std::string& key, int minimum, int maximum,
               int& value);
  void WriteInt(const std::string& section, const std::string& key, int value);

 private:
  struct TContent;
  std::unique_ptr<TContent> Sections;

  // The body of a load: builds the content with read, then calls OnLoad.
  void Build(const std::function<std::unique_ptr<TContent>()>& read);

  // The value after the first "=" of the first matching line, or nothing.
  // It points into the content, so it is used before the next write.
  std::optional<std::string_view> Lookup(const std::string& section, const std::string& key) const;
  // Writes go to the content, created empty when no load has built it yet.
  TContent& Content();
};

std::string BoolToText(bool value);      // "TRUE" or "FALSE"
bool TextToBool(std::string_view text);  // true exactly for "TRUE"

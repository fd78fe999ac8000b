// Shortcuts, written as freedesktop desktop entries.
#pragma once

#include <cstdint>
#include <string>

// The properties of one shortcut. A link to an executable file starts it with Arguments in
// WorkingPath; a link to anything else opens it with xdg-open, and a link to an internet
// shortcut (".url") opens the address it holds.
class TLinkFile final {
 public:
  TLinkFile();

  // The file-information header; no operation reads it.
  std::int32_t HeaderAttributes = 0;
  std::int32_t HeaderReserved = 0;
  double HeaderCreationTime = 0;
  double HeaderAccessTime = 0;
  double HeaderWriteTime = 0;
  std::int64_t HeaderFileSize = 0;

  std::string ReferencePath;
  std::string WorkingPath;
  std::string Arguments;
  std::string Description;
  std::string IconPath;
  std::int32_t IconIndex = 0;
  // Kept with the link's properties; desktop entries have no place for them.
  std::uint16_t HotKey = 0;
  std::int32_t ShowCommand = 0;
  // Where a desktop's menu files the entry, and the words its search finds it by: lists that
  // end in ";", such as "Game;BoardGame;". Empty for none.
  std::string Categories;
  std::string Keywords;

  // Writes the link. False when linkPath exists and overwrite is not set; raises on failure.
  // ReferencePath is made absolute first and keeps that form.
  bool Save(const std::string& linkPath, bool overwrite);
  // Raises the error Save would raise for a text that a desktop entry cannot hold, without
  // writing anything: for checking every name before anything is made.
  void CheckTexts(const std::string& linkPath) const;
};

// The file extension a link to target needs: ".desktop" for every target.
std::string GetLinkExtension(const std::string& target);
// Links target at linkPath; with setWorkingPath the program starts in target's folder.
void MakeLink(const std::string& target, const std::string& linkPath, bool overwrite,
              bool setWorkingPath, const std::string& arguments);
// Links target at linkPath with arguments; the program starts in target's folder.
void MakeLinkWithArguments(const std::string& target, const std::string& linkPath,
                           const std::string& arguments, bool overwrite);

/*
 * Builds the text of two files in memory and writes each through a helper that makes its folder
 * first. The menu name ties the pair together: it forms both file names, the reference from the
 * merge file to the directory entry, and the prefix of each entry listed there. Deletion works
 * from the name alone, so it needs the same name the files were made with.
 */
#include "shell/MenuFolder.h"

#include <cerrno>

#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/FileWrite.h"
#include "foundation/Path.h"
#include "shell/DesktopEntry.h"

namespace {

// The names come from the folders the player chose, so every one is escaped for the XML.
std::string EscapeXml(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// Serves both the path on disk and the merge file's Directory element, so the two agree: "Games"
// gives "Games.directory" in each.
std::string DirectoryFileName(const std::string& menuName) {
  return menuName + ".directory";
}

std::string DirectoryEntry(const std::string& menuName, const std::string& iconPath) {
  std::string entry =
      "[Desktop Entry]\nType=Directory\nName=" + EscapeDesktopEntryValue(menuName) + "\n";
  // Without an icon the line is left out rather than written with an empty value.
  if (!iconPath.empty())
    entry += "Icon=" + EscapeDesktopEntryValue(iconPath) + "\n";
  return entry;
}

// An entry in a subfolder of the applications folder is known to menus by the subfolder's
// name, a dash and its file name.
std::string MergeFile(const std::string& menuName, const std::vector<std::string>& entryFiles) {
  std::string menu =
      "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
      "<Menu>\n"
      "  <Name>Applications</Name>\n"
      "  <Menu>\n"
      "    <Name>" +
      EscapeXml(menuName) +
      "</Name>\n"
      "    <Directory>" +
      EscapeXml(DirectoryFileName(menuName)) +
      "</Directory>\n"
      "    <Include>\n";
  // With menuName "Games", "chess.desktop" is listed as "Games-chess.desktop".
  for (const std::string& file : entryFiles)
    menu += "      <Filename>" + EscapeXml(menuName + "-" + file) + "</Filename>\n";
  return menu + "    </Include>\n  </Menu>\n</Menu>\n";
}

void WriteMenuFile(const std::string& path, const std::string& text) {
  const std::string folder = GetParentPath(path);
  if (!MakeDirectories(folder))
    RAISE_ERR("Failed to create directory.", folder, "", GetLastSystemError());
  WriteFileAtomically(path, text);
}

}  // namespace

std::string GetMenuDirectoryPath(const std::string& menuName) {
  return GetDataHomePath() + "/desktop-directories/" + DirectoryFileName(menuName);
}

std::string GetMenuMergePath(const std::string& menuName) {
  return GetXdgHomePath("XDG_CONFIG_HOME", ".config") + "/menus/applications-merged/" + menuName +
         ".menu";
}

void MakeMenuFolder(const std::string& menuName, const std::vector<std::string>& entryFiles,
                    const std::string& iconPath) {
  // Both texts are tested before the first write, so a refused one leaves earlier files as they
  // were.
  if (!IsDesktopEntryText(menuName) || !IsDesktopEntryText(iconPath))
    RAISE_ERR("Failed to convert to unicode.", menuName, "", EILSEQ);
  // The directory entry goes first, so that it is in place once the merge file refers to it.
  WriteMenuFile(GetMenuDirectoryPath(menuName), DirectoryEntry(menuName, iconPath));
  WriteMenuFile(GetMenuMergePath(menuName), MergeFile(menuName, entryFiles));
}

void DeleteMenuFolder(const std::string& menuName) {
  // The merge file goes first, as it refers to the other.
  RemoveFile(GetMenuMergePath(menuName));
  RemoveFile(GetMenuDirectoryPath(menuName));
}

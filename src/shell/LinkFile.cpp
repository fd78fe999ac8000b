/*
 * Turns the properties of a link into the text of a desktop entry and puts it on disk. MakeLink
 * and MakeLinkWithArguments fill a TLinkFile and hand over to Save, which makes the paths
 * absolute, refuses a target that is itself a link, checks the texts, builds the entry line by
 * line and replaces the file in one step. Whether the target is an executable file decides if Exec
 * names it directly or passes it to the opener.
 */
#include "shell/LinkFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/FileWrite.h"
#include "foundation/Path.h"
#include "foundation/Text.h"
#include "shell/Arguments.h"
#include "shell/DesktopEntry.h"

namespace {

// The regular-file test matters because folders usually carry the execute permission too and would
// be taken for programs.
bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

// The name the desktop shows: the link's file name without its extension.
std::string EntryName(const std::string& linkPath, const std::string& target) {
  std::string name = GetPathName(linkPath);
  // Game.desktop gives Game, while a name whose only dot comes first, such as .desktop, is kept
  // whole.
  if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0)
    name.resize(dot);
  if (name.empty())
    name = GetPathName(target);
  return name;
}

// An empty value leaves its key out altogether. Escaping happens here, so callers pass values
// unescaped.
void AddLine(std::string& entry, std::string_view key, const std::string& value) {
  if (!value.empty())
    entry.append(key).append("=").append(EscapeDesktopEntryValue(value)) += '\n';
}

// Desktops trust only executable entries. A link put where the entry goes is replaced, not
// written through.
constexpr TFileMode EntryFileMode{0755, false};

constexpr const char* OpenerProgram = "xdg-open";
// Bounds the read: a shortcut's address is looked for in its first 65536 bytes only.
constexpr std::uint64_t MaxShortcutSize = 64 * 1024;

// The address an internet shortcut holds on its "URL=" line, when it is one a desktop entry
// can carry; otherwise nothing.
std::string ShortcutAddress(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string text(MaxShortcutSize, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Cut to what was really read; a file that cannot be opened leaves an empty text and so no
  // address.
  text.resize(static_cast<std::size_t>(file.gcount()));
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos)
      end = text.size();
    const std::string_view line(text.data() + start, end - start);
    // A bare "URL=" with nothing after it is skipped and the search goes on; the first line with
    // an address decides, even if that address is then refused.
    if (line.size() > 4 && SameText(line.substr(0, 4), "URL=")) {
      const std::string address(line.substr(4));
      return IsDesktopEntryText(address) ? address : std::string();
    }
    // Steps over one line-break character, so a CR LF pair yields an extra empty line, which
    // matches nothing.
    start = end + 1;
  }
  return {};
}

// What the opener is given: the address of an internet shortcut, or the file itself.
std::string OpenedAddress(const std::string& target) {
  const std::string_view extension = ".url";
  if (target.size() > extension.size() &&
      SameText(std::string_view(target).substr(target.size() - extension.size()), extension)) {
    // Without a usable address the shortcut file itself goes to the opener.
    if (std::string address = ShortcutAddress(target); !address.empty())
      return address;
  }
  return target;
}

}  // namespace

TLinkFile::TLinkFile()
    : HeaderCreationTime(ConvertFileTime(0)),
      HeaderAccessTime(ConvertFileTime(0)),
      HeaderWriteTime(ConvertFileTime(0)) {}

// Resolves the paths itself, so it can run before Save has made ReferencePath absolute. The first
// text that fails decides which error is raised.
void TLinkFile::CheckTexts(const std::string& linkPath) const {
  if (!IsDesktopEntryText(GetFullPath(ReferencePath)))
    RAISE_ERR("Failed to set reference path.", linkPath);
  if (!IsDesktopEntryText(GetFullPath(WorkingPath)))
    RAISE_ERR("Failed to set working path.", linkPath);
  if (!IsDesktopEntryText(Arguments))
    RAISE_ERR("Failed to set arguments.", linkPath);
  if (!IsDesktopEntryText(Description))
    RAISE_ERR("Failed to set description.", linkPath);
  if (!IsDesktopEntryText(GetFullPath(IconPath)))
    RAISE_ERR("Failed to set icon path.", linkPath);
  if (!IsDesktopEntryText(Categories) || !IsDesktopEntryText(Keywords))
    RAISE_ERR("Failed to set description.", linkPath);
  if (!IsDesktopEntryText(EntryName(linkPath, GetFullPath(ReferencePath))))
    RAISE_ERR("Failed to convert to unicode.", linkPath, "", EILSEQ);
}

bool TLinkFile::Save(const std::string& linkPath, bool overwrite) {
  bool saved = false;
  GuardPropagate(ERR_SITE, [&] {
    ReferencePath = GetFullPath(ReferencePath);
    // Comes before the test for an existing file, so a link as target raises even where nothing
    // would be written.
    if (IsLinkFile(ReferencePath)) {
      RAISE_ERR("This operating system does not support chained links.", linkPath);
    }
    // Leaves only the lambda; saved stays false and Save reports that the old file was kept.
    if (PathExists(linkPath) && !overwrite)
      return;

    const bool startsProgram = IsExecutableFile(ReferencePath);
    const std::string workingPath = GetFullPath(WorkingPath);
    const std::string iconPath = GetFullPath(IconPath);
    const std::vector<std::string> arguments = SplitArguments(Arguments);
    // Must precede building the entry, since escaping does not check the encoding.
    CheckTexts(linkPath);
    const std::string name = EntryName(linkPath, ReferencePath);

    std::string entry = "[Desktop Entry]\n";
    // Menus list applications only, so a document's entry is one too: it opens the document.
    std::vector<std::string> command{OpenerProgram, OpenedAddress(ReferencePath)};
    // Arguments are used for programs only; a document's entry passes the opener just the one
    // address.
    if (startsProgram) {
      command = {ReferencePath};
      command.insert(command.end(), arguments.begin(), arguments.end());
    }
    AddLine(entry, "Type", "Application");
    AddLine(entry, "Name", name);
    AddLine(entry, "Comment", Description);
    AddLine(entry, "Icon", iconPath);
    // Two layers of escaping meet here: an argument a\b is quoted as "a\\b" by MakeExecLine and
    // stored as "a\\\\b" by AddLine. Readers undo them in the opposite order.
    AddLine(entry, "Exec", MakeExecLine(command));
    AddLine(entry, "Path", workingPath);
    AddLine(entry, "Categories", Categories);
    AddLine(entry, "Keywords", Keywords);

    // Written whole beside linkPath and then put in place, so that a desktop never sees half
    // an entry and a failure leaves the old one.
    if (const TReplaceOutcome outcome = ReplaceFileAtomically(linkPath, entry, EntryFileMode);
        outcome.Failed()) {
      SetLastSystemError(outcome.Code);
      RAISE_ERR("Failed to save link file.", linkPath, "", outcome.Code);
    }
    saved = true;
  });
  return saved;
}

std::string GetLinkExtension(const std::string&) {
  return ".desktop";
}

// The result of Save is dropped, so a link kept because overwrite is off passes without notice,
// while failures still raise.
void MakeLink(const std::string& target, const std::string& linkPath, bool overwrite,
              bool setWorkingPath, const std::string& arguments) {
  TLinkFile link;
  link.ReferencePath = target;
  if (setWorkingPath)
    link.WorkingPath = GetParentPath(target);
  link.Arguments = arguments;
  link.Save(linkPath, overwrite);
}

void MakeLinkWithArguments(const std::string& target, const std::string& linkPath,
                           const std::string& arguments, bool overwrite) {
  MakeLink(target, linkPath, overwrite, true, arguments);
}

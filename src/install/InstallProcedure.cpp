#include "install/InstallProcedure.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>
#include <vector>

#include "foundation/Dialogs.h"
#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/Path.h"
#include "foundation/Program.h"
#include "foundation/Text.h"
#include "foundation/Translate.h"
#include "foundation/WholeFile.h"
#include "install/InstallerMode.h"
#include "shell/Launch.h"
#include "shell/LinkFile.h"
#include "shell/MenuFolder.h"
#include "shell/UninstallRecord.h"

namespace {

// The distribution's own documents, each with an entry in the program's menu folder.
constexpr std::array<const char*, 4> MenuDocuments = {"Help.hlp", "Readme.txt",
                                                      "Send me an email.url", "Visit my site.url"};

std::string Join(const std::string& folder, const std::string& name) {
  return PathWithDelimiter(folder) + name;
}

std::string WithoutFinalDelimiter(std::string path) {
  if (!path.empty() && path.back() == PathDelimiter())
    path.pop_back();
  return path;
}

// The name of the folder that holds file: the distribution folder's name for the installer,
// the installation folder's for the installed program.
std::string HoldingFolderName(const std::string& file) {
  return GetPathName(WithoutFinalDelimiter(GetParentPath(file)));
}

std::string WithExtension(const std::string& name, const std::string& extension) {
  const auto dot = name.rfind('.');
  return (dot == std::string::npos || dot == 0 ? name : name.substr(0, dot)) + extension;
}

std::string InstalledExecutable(const std::string& folder, const std::string& programTitle) {
  return Join(folder, programTitle + ExecutableExtension);
}

// The picture beside the installed program that every entry shows.
constexpr const char* IconFileName = "Corvelline.png";
constexpr const char* GameDescription = "Build words on a board from seven stock letters";
constexpr const char* GameCategories = "Game;BoardGame;";
constexpr const char* GameKeywords = "word;words;letters;tiles;board;crossword;dictionary;";

struct TPlannedLink {
  std::string Target;
  std::string LinkPath;
  std::string Arguments;
  bool IsGame = false;
};

// An entry in the desktop's or the menu's folder, with the game's icon; the game's own entries
// also say what the game is and where a menu files it.
TLinkFile EntryFor(const TPlannedLink& planned) {
  TLinkFile link;
  link.ReferencePath = planned.Target;
  link.WorkingPath = GetParentPath(planned.Target);
  link.Arguments = planned.Arguments;
  link.IconPath = Join(GetParentPath(planned.Target), IconFileName);
  if (planned.IsGame) {
    link.Description = GameDescription;
    link.Categories = GameCategories;
    link.Keywords = GameKeywords;
  }
  return link;
}

// The entries an install makes: the game on the desktop, and in its menu folder the game, its
// uninstaller and the distribution's documents.
std::vector<TPlannedLink> PlannedLinks(const std::string& desktopEntry,
                                       const std::string& menuFolder,
                                       const std::string& installFolder,
                                       const std::string& executable,
                                       const std::string& programTitle) {
  const std::string extension = GetLinkExtension(executable);
  std::vector<TPlannedLink> links = {
      {executable, desktopEntry, "", true},
      {executable, Join(menuFolder, programTitle + extension), "", true},
      {executable, Join(menuFolder, "Uninstall" + extension), UninstallArgument, false}};
  for (const char* document : MenuDocuments) {
    const std::string target = Join(installFolder, document);
    links.push_back(
        {target, Join(menuFolder, WithExtension(document, GetLinkExtension(target))), "", false});
  }
  return links;
}

// The uninstall record keeps the folder on a line of its own: a line break would end that line
// and start another, and a null character would end the name early for the system.
void CheckStorableFolderName(const std::string& folder) {
  if (folder.find('\0') != std::string::npos)
    RAISE_ERR("The folder name holds a null character, which cannot be stored.");
  if (HoldsLineBreak(folder))
    RAISE_ERR("The folder name holds a line break, which cannot be stored.");
}

// Everything the install would refuse later is refused before anything is made: a folder
// that is a link would take the copy elsewhere and could never be uninstalled, a name that no
// desktop entry can hold would stop the install half-way, and a document the menu offers must
// be there to copy.
void CheckBeforeInstall(const std::string& source, const std::string& installFolder,
                        const std::string& menuFolder, const std::vector<TPlannedLink>& links) {
  CheckStorableFolderName(installFolder);
  for (const char* document : MenuDocuments) {
    if (!IsRegularFile(Join(source, document)))
      RAISE_ERR("There is no such file", Join(source, document), "", ENOENT);
  }
  if (IsSymbolicLink(installFolder))
    RAISE_ERR("The installation directory is a symbolic link.", installFolder);
  if (IsSymbolicLink(menuFolder))
    RAISE_ERR("The menu directory is a symbolic link.", menuFolder);
  for (const TPlannedLink& link : links)
    EntryFor(link).CheckTexts(link.LinkPath);
}

// The desktop entry, then the menu folder with its entries, and the submenu that shows them
// by their file names. The desktop folder and the applications folder are made when missing,
// as the system's folders always are.
void MakeEntries(const std::vector<TPlannedLink>& links, const std::string& menuFolder,
                 const std::string& installFolder) {
  MakeDirectories(GetParentPath(links.front().LinkPath));
  EntryFor(links.front()).Save(links.front().LinkPath, true);
  MakeDirectories(GetParentPath(WithoutFinalDelimiter(menuFolder)));
  // A menu folder left by an earlier install is used as it is.
  if (!MakeDirectory(menuFolder))
    RAISE_ERR("Failed to create directory.", menuFolder, "", GetLastSystemError());
  std::vector<std::string> entries;
  for (auto link = links.begin() + 1; link != links.end(); ++link) {
    EntryFor(*link).Save(link->LinkPath, true);
    entries.push_back(GetPathName(link->LinkPath));
  }
  MakeMenuFolder(GetPathName(WithoutFinalDelimiter(menuFolder)), entries,
                 Join(installFolder, IconFileName));
}

// The folders an install makes on its way: the installation folder, the desktop's, the menu
// folder and the uninstall record's folder, each with the missing folders above it. Outermost
// first, so the uninstall takes them away innermost first.
std::vector<std::string> MissingFolders(const std::vector<std::string>& folders) {
  std::vector<std::string> missing;
  for (const std::string& folder : folders) {
    std::vector<std::string> chain;
    for (std::string path = WithoutFinalDelimiter(folder); !path.empty() && !PathExists(path);
         path = WithoutFinalDelimiter(GetParentPath(path))) {
      chain.push_back(path);
    }
    for (auto path = chain.rbegin(); path != chain.rend(); ++path) {
      if (std::find(missing.begin(), missing.end(), *path) == missing.end())
        missing.push_back(*path);
    }
  }
  return missing;
}

std::vector<std::string> FoldersOnTheWay(const std::string& folder,
                                         const std::string& menuFolderName) {
  return MissingFolders({folder, GetSystemDirectoryName(TShellFolder::Desktop),
                         Join(GetSystemDirectoryName(TShellFolder::Programs), menuFolderName),
                         GetParentPath(GetUninstallRecordPath()),
                         GetParentPath(GetMenuDirectoryPath(menuFolderName)),
                         GetParentPath(GetMenuMergePath(menuFolderName))});
}

std::vector<std::string> ThatExist(std::vector<std::string> folders) {
  std::erase_if(folders, [](const std::string& folder) { return !PathExists(folder); });
  return folders;
}

bool IsSameOrBelow(const std::string& path, const std::string& folder) {
  const std::string top = WithoutFinalDelimiter(folder);
  return !top.empty() && (path == top || path.rfind(PathWithDelimiter(top), 0) == 0);
}

// Only the folders on the uninstall's own way are taken, and only once they are empty: never
// the desktop folder itself, whatever the record says.
void RemoveMadeFolders(const std::vector<std::string>& made, const std::vector<std::string>& ways) {
  const std::string desktop = WithoutFinalDelimiter(GetSystemDirectoryName(TShellFolder::Desktop));
  for (auto folder = made.rbegin(); folder != made.rend(); ++folder) {
    const bool onTheWay = std::any_of(ways.begin(), ways.end(), [&](const std::string& way) {
      return IsSameOrBelow(way, *folder);
    });
    if (onTheWay && *folder != desktop)
      RemoveEmptyDirectory(*folder);
  }
}

// Every file the entries are: the links, and the submenu's two files.
std::vector<std::string> EntryFiles(const std::vector<TPlannedLink>& links,
                                    const std::string& menuName) {
  std::vector<std::string> files;
  for (const TPlannedLink& link : links)
    files.push_back(link.LinkPath);
  files.push_back(GetMenuDirectoryPath(menuName));
  files.push_back(GetMenuMergePath(menuName));
  return files;
}

// What an install makes on its way, noted before it starts, so that a failure part-way can
// take it all away again. A folder or an entry that was there before stays: a reinstall
// cannot give back the files it has already replaced.
class TInstallUndo final {
 public:
  TInstallUndo(std::string installFolder, const std::vector<std::string>& files,
               std::vector<std::string> madeFolders)
      : InstallFolder(std::move(installFolder)),
        InstallFolderExisted(PathExists(InstallFolder)),
        MadeFolders(std::move(madeFolders)) {
    for (const std::string& file : files) {
      if (!PathExists(file))
        NewFiles.push_back(file);
    }
  }

  // Keeps the error that ended the install: that is the one to report.
  void Run() const {
    const TErr failure = Err;
    GuardDrop(ERR_SITE, [&] {
      if (!InstallFolderExisted && PathExists(InstallFolder))
        DeleteDirectoryNoErrors(InstallFolder);
    });
    for (const std::string& file : NewFiles)
      RemoveFile(file);
    for (auto folder = MadeFolders.rbegin(); folder != MadeFolders.rend(); ++folder)
      RemoveEmptyDirectory(*folder);
    Err = failure;
  }

 private:
  std::string InstallFolder;
  bool InstallFolderExisted;
  std::vector<std::string> NewFiles;
  std::vector<std::string> MadeFolders;
};

// Every file of the distribution is put in place, or the install ends: an install without
// its help or a dictionary is no install.
void CopyInstallFolder(const std::string& source, const std::string& folder) {
  const TCopyOutcome outcome = CopyDirectory(source, folder);
  if (!outcome.Complete) {
    SetLastSystemError(outcome.Code);
    RAISE_ERR("Failed to copy file.", outcome.FailedSource, outcome.FailedTarget, outcome.Code);
  }
}

// The installer holds the program's single-instance lock, and the game it starts takes the
// same one at once: give it up first, or the game would find itself already running.
void StartInstalledProgram(const std::string& executable) {
  ReleaseProgramInstance();
  RunFile(executable, "", "", false, true);
}

}  // namespace

TInstallProcedure::TInstallProcedure(std::string programTitle)
    : ProgramTitle(std::move(programTitle)) {}

void TInstallProcedure::Execute(const std::string& folder) {
  if (folder.empty()) {
    ShowWarningBox(Tr("Install", "(Un)Installation directory is empty."));
    return;
  }
  if (IsUninstallStart()) {
    Uninstall(folder);
  } else {
    Install(folder);
  }
}

void TInstallProcedure::Install(const std::string& parent) {
  GuardReport(ERR_SITE,
              TR_NOOP("Errors",
                      "Failed to install program. Check to see if you have rights to write in "
                      "the installation directory."),
              [&] {
                const std::string source = GetProgramPath();
                const std::string distributionName = HoldingFolderName(source);
                if (parent.empty())
                  RAISE_ERR("Installation directory is empty.");
                // Without a name the folder to install into would be the chosen folder itself, and
                // the copy would take everything beside the installer with it.
                if (distributionName.empty())
                  RAISE_ERR("The distribution directory has no name.", source);
                const std::string folder = Join(parent, distributionName);
                const std::string executable = InstalledExecutable(folder, ProgramTitle);
                const std::string menuFolder =
                    Join(GetSystemDirectoryName(TShellFolder::Programs), distributionName);
                const std::vector<TPlannedLink> links =
                    PlannedLinks(Join(GetSystemDirectoryName(TShellFolder::Desktop),
                                      ProgramTitle + GetLinkExtension(executable)),
                                 menuFolder, folder, executable, ProgramTitle);
                CheckBeforeInstall(source, folder, menuFolder, links);
                //: %1 is a folder.
                if (!ShowQueryBox(WithArgs(
                        Tr("Install", "Install the program in directory \"%1\"?"), {folder})))
                  return;
                const std::vector<std::string> missing = FoldersOnTheWay(folder, distributionName);
                const TInstallUndo undo(folder, EntryFiles(links, distributionName), missing);
                try {
                  CopyInstallFolder(source, folder);
                  MyRenameFile(Join(folder, std::string(InstallerFileName) + ExecutableExtension),
                               executable, true);
                  MakeEntries(links, menuFolder, folder);
                } catch (...) {
                  undo.Run();
                  throw;
                }
                const std::string uninstallCommand = executable + " " + UninstallArgument;
                GuardReport(ERR_SITE, TR_NOOP("Errors", "Failed to prepare uninstaller."), [&] {
                  SetUninstallRecord(ProgramTitle, ProgramTitle, uninstallCommand);
                  AddUninstallFolders(ProgramTitle, ThatExist(missing));
                });
                StartInstalledProgram(executable);
              });
}

void TInstallProcedure::Uninstall(const std::string& folder) {
  GuardReport(ERR_SITE, TR_NOOP("Errors", "Failed to uninstall program."), [&] {
    if (folder.empty())
      RAISE_ERR("Uninstallation directory is empty.");
    // Taken before the deletion: a program file that is gone reads differently.
    const std::string executable = GetProgramFileName();
    const std::string menuFolderName = HoldingFolderName(executable);
    // A program in the root folder would offer the whole file system, and its menu folder
    // would be the applications folder itself.
    if (menuFolderName.empty())
      RAISE_ERR("The installation directory has no name.", folder);
    //: %1 is a folder.
    if (!ShowQueryBox(WithArgs(Tr("Install", "Delete directory \"%1\" (and all contained files)?"),
                               {folder})))
      return;
    const std::vector<std::string> made = GetUninstallFolders(ProgramTitle);
    DeleteDirectoryNoErrors(folder);
    // A desktop entry the player removed already is no error.
    RemoveFile(Join(GetDesktopPath(), ProgramTitle + GetLinkExtension(executable)));
    const std::string menuFolder = Join(GetProgramLinksPath(), menuFolderName);
    DeleteDirectoryNoErrors(menuFolder);
    DeleteMenuFolder(menuFolderName);
    DeleteUninstallRecord(ProgramTitle);
    RemoveMadeFolders(
        made, {folder, menuFolder, GetDesktopPath(), GetParentPath(GetUninstallRecordPath()),
               GetParentPath(GetMenuDirectoryPath(menuFolderName)),
               GetParentPath(GetMenuMergePath(menuFolderName))});
    // No install could record the folders it made for such a folder, so they were not taken.
    if (HoldsLineBreak(folder)) {
      RAISE_ERR(
          "The folder name holds a line break, which the uninstall record cannot store: folders "
          "the install made may be left.");
    }
    ShowMessageBox(
        Tr("Install", "Uninstallation successful. Some files that were in use were not deleted."));
  });
}

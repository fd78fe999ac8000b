#include "install/InstallProcedure.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "foundation/Dialogs.h"
#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/Path.h"
#include "foundation/Program.h"
#include "install/InstallerMode.h"
#include "shell/Launch.h"
#include "shell/LinkFile.h"
#include "shell/MenuFolder.h"
#include "shell/UninstallRegistry.h"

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

// An entry in the desktop's or the menu's folder, with the game's icon; the game's own entries
// also say what the game is and where a menu files it.
void MakeEntry(const std::string& target, const std::string& linkPath, const std::string& arguments,
               bool isGame) {
  TLinkFile link;
  link.ReferencePath = target;
  link.WorkingPath = GetParentPath(target);
  link.Arguments = arguments;
  link.IconPath = Join(GetParentPath(target), IconFileName);
  if (isGame) {
    link.Description = GameDescription;
    link.Categories = GameCategories;
    link.Keywords = GameKeywords;
  }
  link.Save(linkPath, true);
}

// The entries of the menu folder, and then the submenu that shows them by their file names.
void MakeMenuEntries(const std::string& menuFolder, const std::string& installFolder,
                     const std::string& executable, const std::string& programTitle) {
  const std::string extension = GetLinkExtension(executable);
  std::vector<std::string> entries = {programTitle + extension, "Uninstall" + extension};
  MakeEntry(executable, Join(menuFolder, entries[0]), "", true);
  MakeEntry(executable, Join(menuFolder, entries[1]), UninstallArgument, false);
  for (const char* document : MenuDocuments) {
    const std::string target = Join(installFolder, document);
    entries.push_back(WithExtension(document, GetLinkExtension(target)));
    MakeEntry(target, Join(menuFolder, entries.back()), "", false);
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
  return MissingFolders({folder, GetSystemDirectoryName(CSIDL_DESKTOPDIRECTORY),
                         Join(GetSystemDirectoryName(CSIDL_PROGRAMS), menuFolderName),
                         GetParentPath(GetRegistryFilePath()),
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
  const std::string desktop = WithoutFinalDelimiter(GetSystemDirectoryName(CSIDL_DESKTOPDIRECTORY));
  for (auto folder = made.rbegin(); folder != made.rend(); ++folder) {
    const bool onTheWay = std::any_of(ways.begin(), ways.end(), [&](const std::string& way) {
      return IsSameOrBelow(way, *folder);
    });
    if (onTheWay && *folder != desktop)
      RemoveEmptyDirectory(*folder);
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
    ShowWarningBox("(Un)Installation directory is empty.");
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
              "Failed to install program. Check to see if you have rights to write in the "
              "installation directory.",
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
                if (!ShowQueryBox("Install the program in directory \"" + folder + "\"?"))
                  return;
                const std::vector<std::string> missing = FoldersOnTheWay(folder, distributionName);
                CopyDirectory(source, folder);
                const std::string executable = InstalledExecutable(folder, ProgramTitle);
                const std::string uninstallCommand = executable + " " + UninstallArgument;
                MyRenameFile(Join(folder, std::string(InstallerFileName) + ExecutableExtension),
                             executable, true);
                MakeEntry(executable,
                          Join(GetDesktopPath(), ProgramTitle + GetLinkExtension(executable)), "",
                          true);
                const std::string menuFolder = Join(GetProgramLinksPath(), distributionName);
                // A menu folder left by an earlier install is used as it is.
                if (!MakeDirectory(menuFolder))
                  RAISE_ERR("Failed to create directory.", menuFolder, "", GetLastSystemError());
                MakeMenuEntries(menuFolder, folder, executable, ProgramTitle);
                GuardReport(ERR_SITE, "Failed to prepare uninstaller.", [&] {
                  SetUninstallRegistry(ProgramTitle, ProgramTitle, uninstallCommand);
                  AddUninstallFolders(ProgramTitle, ThatExist(missing));
                });
                StartInstalledProgram(executable);
              });
}

void TInstallProcedure::Uninstall(const std::string& folder) {
  GuardReport(ERR_SITE, "Failed to uninstall program.", [&] {
    if (folder.empty())
      RAISE_ERR("Uninstallation directory is empty.");
    // Taken before the deletion: a program file that is gone reads differently.
    const std::string executable = GetProgramFileName();
    const std::string menuFolderName = HoldingFolderName(executable);
    // A program in the root folder would offer the whole file system, and its menu folder
    // would be the applications folder itself.
    if (menuFolderName.empty())
      RAISE_ERR("The installation directory has no name.", folder);
    if (!ShowQueryBox("Delete directory \"" + folder + "\" (and all contained files)?"))
      return;
    const std::vector<std::string> made = GetUninstallFolders(ProgramTitle);
    DeleteDirectoryNoErrors(folder);
    // A desktop entry the player removed already is no error.
    RemoveFile(Join(GetDesktopPath(), ProgramTitle + GetLinkExtension(executable)));
    const std::string menuFolder = Join(GetProgramLinksPath(), menuFolderName);
    DeleteDirectoryNoErrors(menuFolder);
    DeleteMenuFolder(menuFolderName);
    DeleteUninstallerRegistry(ProgramTitle);
    RemoveMadeFolders(made,
                      {folder, menuFolder, GetDesktopPath(), GetParentPath(GetRegistryFilePath()),
                       GetParentPath(GetMenuDirectoryPath(menuFolderName)),
                       GetParentPath(GetMenuMergePath(menuFolderName))});
    ShowMessageBox("Uninstallation successful. Some files that were in use were not deleted.");
  });
}

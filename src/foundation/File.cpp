#include "foundation/File.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <cerrno>
#include <filesystem>

#include "foundation/Dialogs.h"
#include "foundation/Error.h"
#include "foundation/Path.h"

namespace {

bool IsAbsolute(const std::string& path) {
  return !path.empty() && path.front() == '/';
}

bool EndsWithNoCase(const std::string& text, std::string_view ending) {
  // The lengths must match, so the whole text is compared. Only text is lowered, and only from A
  // to Z, so ending must be given in lower case.
  if (text.size() != ending.size())
    return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
    if (c != ending[i])
      return false;
  }
  return true;
}

std::string HomePath() {
  // An unset or relative HOME falls through to the user database.
  if (const char* home = std::getenv("HOME"); home != nullptr && IsAbsolute(home))
    return home;
  if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
    return user->pw_dir;
  }
  return {};
}

std::string AskXdgUserDir(const char* name) {
  QProcess process;
  process.start(QStringLiteral("xdg-user-dir"), QStringList{QString::fromLatin1(name)});
  // A helper that is missing, takes over five seconds, crashes or reports failure gives an empty
  // answer. The calling thread waits meanwhile.
  if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    return {};
  }
  std::string answer =
      QFile::decodeName(process.readAllStandardOutput()).toLocal8Bit().toStdString();
  // The helper ends its answer with a line break, which would otherwise become part of the path.
  while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r'))
    answer.pop_back();
  return answer;
}

std::string DesktopPath() {
  std::string desktop = AskXdgUserDir("DESKTOP");
  // An empty answer is not absolute either, so a failed helper also leads to the fallback.
  if (IsAbsolute(desktop))
    return desktop;
  const std::string home = HomePath();
  return home.empty() ? home : home + "/Desktop";
}

std::string FolderOfKind(TShellFolder folderKind) {
  switch (folderKind) {
    case TShellFolder::Desktop:
      return DesktopPath();
    case TShellFolder::Programs: {
      const std::string data = GetDataHomePath();
      return data.empty() ? data : data + "/applications";
    }
    case TShellFolder::ProgramFiles:
      return GetDataHomePath();
    default:
      return {};
  }
}

// A trailing delimiter would make the system look through a link in the last component.
std::string WithoutTrailingDelimiters(std::string path) {
  // The size test keeps "/" itself whole.
  while (path.size() > 1 && path.back() == '/')
    path.pop_back();
  return path;
}

}  // namespace

// A relative XDG value is to be ignored, as if it were unset.
std::string GetXdgHomePath(const char* variable, const char* underHome) {
  if (const char* value = std::getenv(variable); value != nullptr && IsAbsolute(value)) {
    return value;
  }
  const std::string home = HomePath();
  return home.empty() ? home : home + "/" + underHome;
}

std::string GetDataHomePath() {
  return GetXdgHomePath("XDG_DATA_HOME", ".local/share");
}

bool PathExists(const std::string& path) {
  struct stat info {};
  // stat follows links, so a link whose target is gone counts as not existing.
  return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

bool IsSymbolicLink(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::lstat(WithoutTrailingDelimiters(path).c_str(), &info) == 0 &&
         S_ISLNK(info.st_mode);
}

bool IsLinkFile(const std::string& path) {
  const auto slash = path.rfind('/');
  // Cutting off the folders first keeps their dots out of it: "/a/b.c/Game" has no extension,
  // while "/a/b.c/Game.LNK" gives ".LNK" and matches. The disk is not consulted.
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  if (dot == std::string::npos)
    return false;
  const std::string extension = name.substr(dot);
  return EndsWithNoCase(extension, ".lnk") || EndsWithNoCase(extension, ".pif") ||
         EndsWithNoCase(extension, ".desktop");
}

void ClearReadOnlyAttr(const std::string& path) {
  struct stat info {};
  if (path.empty() || ::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    return;
  if ((info.st_mode & S_IWUSR) == 0)
    ::chmod(path.c_str(), (info.st_mode & 07777) | S_IWUSR);
}

std::string GetSystemDirectoryPath(TShellFolder folderKind) {
  std::string folder;
  // An exception in here ends at the guard and is not shown. Unlike GetSystemDirectoryName, this
  // also creates the folder when it is absent.
  GuardDrop(ERR_SITE, [&] {
    SetLastSystemError(0);
    folder = FolderOfKind(folderKind);
    if (!folder.empty() && !MakeDirectories(folder))
      folder.clear();
  });
  return PathWithDelimiter(folder);
}

std::string GetDesktopPath() {
  return GetSystemDirectoryPath(TShellFolder::Desktop);
}

std::string GetProgramLinksPath() {
  return GetSystemDirectoryPath(TShellFolder::Programs);
}

std::string GetProgramFilesPath() {
  return GetSystemDirectoryPath(TShellFolder::ProgramFiles);
}

std::string GetSystemDirectoryName(TShellFolder folderKind) {
  return FolderOfKind(folderKind);
}

bool BrowseForDirectory(std::string& path, const std::string& root, const std::string& title) {
  // After a cancel the caller finds an empty path, not its old one.
  path.clear();
  const auto chosen = Dialogs().BrowseForFolder(title, root);
  if (!chosen)
    return false;
  path = *chosen;
  return true;
}

bool MakeDirectory(const std::string& folder) {
  SetLastSystemError(0);
  if (::mkdir(folder.c_str(), 0777) == 0)
    return true;
  const int code = StoreErrno();
  struct stat info {};
  // EEXIST is also reported for a plain file, so the type decides. A folder that is already there
  // is a success, but a link to one is not, because lstat does not follow it.
  if (code == EEXIST && ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    SetLastSystemError(0);
    return true;
  }
  return false;
}

bool MakeDirectories(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // create_directories returns false for a folder that already exists, so its result is ignored
  // and the folder itself is checked.
  return !error && std::filesystem::is_directory(folder, error);
}

bool RemoveEmptyDirectory(const std::string& folder) {
  SetLastSystemError(0);
  if (::rmdir(folder.c_str()) == 0)
    return true;
  StoreErrno();
  return false;
}

bool RemoveFile(const std::string& path) {
  SetLastSystemError(0);
  // Given a link, this removes the link and not its target.
  if (::unlink(path.c_str()) == 0)
    return true;
  StoreErrno();
  return false;
}

// A rename replaces its target in one step, so a failed replace still leaves the old file.
bool MyRenameFile(const std::string& source, const std::string& target, bool replace) {
  SetLastSystemError(0);
  // With RENAME_NOREPLACE the kernel makes the check and the rename one step.
  int result = ::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(),
                           replace ? 0 : RENAME_NOREPLACE);
  if (result != 0 && errno == EINVAL && !replace) {
    // The file system cannot refuse a replace by itself.
    errno = EEXIST;
    // If the target exists, the EEXIST set above is what gets stored; a failing rename puts its
    // own code there instead.
    if (!PathExists(target))
      result = ::rename(source.c_str(), target.c_str());
  }
  if (result != 0) {
    StoreErrno();
    // Failure unwinds and false is never returned, so callers need a guard around the call.
    RAISE_ERR("Failed to rename.", source, target, 0);
  }
  return true;
}

std::uint64_t GetOpenFileSize(int fileHandle) {
  struct stat info {};
  SetLastSystemError(0);
  if (::fstat(fileHandle, &info) != 0)
    StoreErrno();
  // A result of 0 can mean an empty file or a failure; the last system error tells them apart.
  if (IsSystemError())
    return 0;
  return static_cast<std::uint64_t>(info.st_size);
}

// File-system operations.
#pragma once

#include <cstdint>
#include <string>

// The folders the installer puts its pieces in, for GetSystemDirectoryPath: the menu's entries,
// the desktop, and the folder programs are installed into.
enum class TShellFolder {
  Programs,
  Desktop,
  ProgramFiles,
};

// ConvertFileTime gives local time; clear this for UTC.
inline constexpr bool ConvertToLocalFileTime = true;

// True when path names an existing file or directory.
bool PathExists(const std::string& path);
// True when path itself is a symbolic link, whatever it points to.
bool IsSymbolicLink(const std::string& path);
// True for the file names of links: ".lnk", ".pif" and ".desktop", in any case.
bool IsLinkFile(const std::string& path);
// Gives the owner write permission, so that a read-only file can be overwritten.
// Only a regular file is changed: a missing file, a link, a folder or a device is left alone.
void ClearReadOnlyAttr(const std::string& path);

// The folder of the given kind with a trailing delimiter, created when missing;
// empty when it cannot be named or made.
std::string GetSystemDirectoryPath(TShellFolder folderKind);
std::string GetDesktopPath();
std::string GetProgramLinksPath();
std::string GetProgramFilesPath();
// The folder of the given kind as GetSystemDirectoryPath names it, without a trailing
// delimiter and without making it.
std::string GetSystemDirectoryName(TShellFolder folderKind);
// Where the player's programs keep their data: $XDG_DATA_HOME, or ~/.local/share when that is
// unset or relative. No delimiter at the end; not created.
std::string GetDataHomePath();
// The same for any XDG base folder: the variable's value, or HOME joined with underHome.
std::string GetXdgHomePath(const char* variable, const char* underHome);

// Lets the player choose a folder. path is emptied first and holds the choice on OK.
bool BrowseForDirectory(std::string& path, const std::string& root, const std::string& title);

// Makes one folder, with the usual permissions less the umask. True when it was made or was
// a folder already (a link to a folder is none); otherwise the last system error says why.
bool MakeDirectory(const std::string& folder);
// Makes folder and every missing folder above it. True when folder is a folder afterwards.
bool MakeDirectories(const std::string& folder);
// Removes folder only when it is empty; never a link. True when it was removed.
bool RemoveEmptyDirectory(const std::string& folder);

// Deletes a file, or a link as a link. True when it was deleted; false (with the last system
// error set) when it was missing or could not be deleted.
bool RemoveFile(const std::string& path);

// Moves source to target. With replace set an existing target is replaced.
// Raises "Failed to rename." on failure; otherwise true.
bool MyRenameFile(const std::string& source, const std::string& target, bool replace);
// Deletes a tree, skipping what cannot be deleted. Only a listing that fails raises.
// Symbolic links are removed as links and never entered.
void DeleteDirectoryNoErrors(const std::string& directory);
// What a copy of a tree could not put in place: the first entry that failed, and why.
struct TCopyOutcome {
  bool Complete = true;
  std::string FailedSource;
  std::string FailedTarget;
  int Code = 0;  // the system error code
};
// Copies a tree without its hidden entries, over what the target already holds.
// Reports failures to make or list a folder in a box and goes on; never raises. An entry that
// cannot be copied is left as the target had it, and the outcome names the first of them.
// Symbolic links are copied as links and never entered. Half-made copies that a killed copy
// left in a target folder are removed first.
TCopyOutcome CopyDirectory(const std::string& source, const std::string& target);

// The size of an open file, or 0 when it cannot be read.
std::uint64_t GetOpenFileSize(int fileHandle);
// A file time (100-nanosecond steps since 1 January 1601, UTC) as a date-time value
// (days since 30 December 1899); 0 when it cannot be converted.
double ConvertFileTime(std::uint64_t fileTime);

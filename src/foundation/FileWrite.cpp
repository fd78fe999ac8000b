#include "foundation/FileWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/FileDescriptor.h"
#include "foundation/WholeFile.h"

bool WriteWholeBuffer(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR)
      continue;
    if (count < 0)
      return false;
    // A write that takes nothing would take nothing the next time as well.
    if (count == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

namespace {

int NotRegularCode(mode_t mode) {
  return S_ISDIR(mode) ? EISDIR : EINVAL;
}

std::string ResolvedPath(const std::string& path) {
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr)
    return path;
  std::string target(resolved);
  std::free(resolved);
  return target;
}

}  // namespace

// Every file the game replaces goes through here, so that no save ever turns a device, a pipe or
// a folder into a regular file, whether it sits at the path or at the end of a link.
TReplaceTarget FindReplaceTarget(const std::string& path, bool throughLink) {
  struct stat info {};
  // A path that cannot be looked at is left to the create, which says why.
  if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode))
    return {path};
  if (!S_ISLNK(info.st_mode))
    return {path, TReplaceFailure::NotRegularFile, NotRegularCode(info.st_mode)};
  if (!throughLink)
    return {path};
  struct stat target {};
  if (::stat(path.c_str(), &target) != 0)
    return {path};  // a dangling link is replaced itself, as it always was
  if (!S_ISREG(target.st_mode))
    return {path, TReplaceFailure::NotRegularFile, NotRegularCode(target.st_mode)};
  return {ResolvedPath(path)};
}

namespace {

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr std::size_t kMaxNameLength = 200;  // room for the suffix within NAME_MAX
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::size_t kRandomDigits = 8;

// The temporary files of a save of target are named "." + its name + "." + eight hexadecimal
// digits + ".tmp", hidden beside it, so the final rename never crosses a file system.
std::string TemporaryPrefixFor(const std::string& target) {
  return "." + NameOf(target).substr(0, kMaxNameLength) + ".";
}

std::string TemporaryNameFor(const std::string& target, std::mt19937& random) {
  char digits[kRandomDigits + 1];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(random()));
  std::string folder = FolderOf(target);
  if (folder.back() != '/')
    folder += '/';
  return folder + TemporaryPrefixFor(target) + digits + std::string(kTemporaryEnd);
}

bool IsTemporaryNameOf(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + kRandomDigits + kTemporaryEnd.size() ||
      !name.starts_with(prefix) || !name.ends_with(kTemporaryEnd))
    return false;
  const std::string_view digits = name.substr(prefix.size(), kRandomDigits);
  return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A save that was killed on its way leaves its temporary file behind; the next save of the
// same file takes it away. Only regular files of exactly that name, owned by this user, go.
void RemoveStaleTemporaryFiles(const std::string& target) {
  DIR* listing = ::opendir(FolderOf(target).c_str());
  if (listing == nullptr)
    return;
  const std::string prefix = TemporaryPrefixFor(target);
  const int folder = ::dirfd(listing);
  while (const dirent* entry = ::readdir(listing)) {
    struct stat info {};
    if (IsTemporaryNameOf(entry->d_name, prefix) &&
        ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
      ::unlinkat(folder, entry->d_name, 0);
    }
  }
  ::closedir(listing);
}

// Gives the temporary file the permission bits asked for, or else the old file's; a new file
// without bits asked for keeps the usual ones that open gave it (the umask applies to those).
// False when the bits could not be set: a desktop does not trust an entry that is not
// executable, so such a file must not take the old one's place. The old file's group is only
// kept where the player may give it.
bool SetPermissions(int fd, const std::string& target, const TFileMode& mode) {
  if (mode.Permissions)
    return ::fchmod(fd, *mode.Permissions & 07777) == 0;
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0)
    return true;
  if (::fchmod(fd, old.st_mode & 07777) != 0)
    return false;
  if (old.st_gid != ::getegid())
    (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  return true;
}

int CreateTemporaryFile(const std::string& target, const TFileMode& mode,
                        std::string& temporaryName) {
  const bool replacing = PathExists(target);
  std::mt19937 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryName = TemporaryNameFor(target, random);
    const int fd =
        ::open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
               replacing || mode.Permissions ? S_IRUSR | S_IWUSR : 0666);
    if (fd >= 0 && SetPermissions(fd, target, mode))
      return fd;
    if (fd >= 0) {
      const int code = errno;
      ::close(fd);
      ::unlink(temporaryName.c_str());
      errno = code;
      break;
    }
    if (errno != EEXIST)
      break;
  }
  temporaryName.clear();
  return -1;
}

// The rename itself is only durable once the folder's entry is on disk as well.
void SyncFolder(const std::string& folder) {
  TFileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.IsOpen())
    (void)::fsync(directory.Get());
}

TReplaceOutcome Failure(TReplaceFailure failure, int code, std::string temporaryName) {
  if (!temporaryName.empty())
    ::unlink(temporaryName.c_str());
  return {failure, code != 0 ? code : EIO, std::move(temporaryName)};
}

}  // namespace

// Fills a temporary file, flushes it to disk and only then renames it over the target.
TReplaceOutcome ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                                      const TFileMode& mode) {
  if (path.empty())
    return {TReplaceFailure::Create, ENOENT, {}};
  const TReplaceTarget found = FindReplaceTarget(path, mode.ThroughLink);
  if (found.Failure != TReplaceFailure::None)
    return {found.Failure, found.Code, {}};
  const std::string& target = found.Path;
  RemoveStaleTemporaryFiles(target);
  std::string temporaryName;
  TFileDescriptor file(CreateTemporaryFile(target, mode, temporaryName));
  if (!file.IsOpen())
    return {TReplaceFailure::Create, errno != 0 ? errno : EIO, {}};
  if (!WriteWholeBuffer(file.Get(), bytes) || ::fsync(file.Get()) != 0) {
    const int code = errno;
    file.Close();
    return Failure(TReplaceFailure::Write, code, temporaryName);
  }
  // A late write error shows only at close.
  if (!file.Close())
    return Failure(TReplaceFailure::Write, errno, temporaryName);
  if (::rename(temporaryName.c_str(), target.c_str()) != 0)
    return Failure(TReplaceFailure::Replace, errno, temporaryName);
  SyncFolder(FolderOf(target));
  return {TReplaceFailure::None, 0, temporaryName};
}

void WriteFileAtomically(const std::string& path, std::string_view bytes, const TFileMode& mode) {
  const TReplaceOutcome outcome = ReplaceFileAtomically(path, bytes, mode);
  if (!outcome.Failed())
    return;
  SetLastSystemError(outcome.Code);
  switch (outcome.Failure) {
    case TReplaceFailure::NotRegularFile:
      RAISE_ERR("Failed to replace file.", path, NotRegularFileText, outcome.Code);
    case TReplaceFailure::Create:
      RAISE_ERR("Failed to create file.", path, "", outcome.Code);
    case TReplaceFailure::Write:
      RAISE_ERR("Failed to write file.", path, outcome.TemporaryName, outcome.Code);
    default:
      RAISE_ERR("Failed to replace file.", path, outcome.TemporaryName, outcome.Code);
  }
}

namespace {

void StartAfreshWhenLarger(int file, std::uint64_t emptyAbove) {
  if (GetOpenFileSize(file) <= emptyAbove)
    return;
  SetLastSystemError(0);
  if (::ftruncate(file, 0) != 0)
    StoreErrno();
}

// An entry is there whole or not at all: a write that stops part-way (a full disk, a file-size
// limit) is cut back off, so the log never ends in half a record.
bool AppendAtEnd(int file, std::string_view bytes, std::uint64_t emptyAbove) {
  StartAfreshWhenLarger(file, emptyAbove);
  SetLastSystemError(0);
  const off_t end = ::lseek(file, 0, SEEK_END);
  if (end < 0) {
    StoreErrno();
    return false;
  }
  SetLastSystemError(0);
  if (!WriteWholeBuffer(file, bytes)) {
    StoreErrno();
    (void)::ftruncate(file, end);
    return false;
  }
  return true;
}

}  // namespace

// A link planted at path is not followed, and only a regular file is written: a log that
// empties itself must never empty some other file. Opening without blocking keeps a pipe put
// there from holding the program up.
bool AppendToFile(const std::string& path, std::string_view bytes, std::uint64_t emptyAbove) {
  SetLastSystemError(0);
  TFileDescriptor file(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644));
  if (!file.IsOpen())
    StoreErrno();
  if (!file.IsOpen() || IsSystemErrorOnOpen())
    return false;
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    SetLastSystemError(EINVAL);
    return false;
  }
  const bool written = AppendAtEnd(file.Get(), bytes, emptyAbove);
  if (!file.Close())
    StoreErrno();
  return written && !IsSystemError();
}

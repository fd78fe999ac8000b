// Deleting and copying directory trees. Both work through directory handles and never
// follow a symbolic link inside the tree, so a link cannot lead them outside it.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/Dialogs.h"
#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/FileDescriptor.h"
#include "foundation/FileWrite.h"
#include "foundation/Path.h"
#include "foundation/Translate.h"

namespace {

// Walks directory trees depth first, each level keeping its listing open so that the listing's
// descriptor can serve as parent for the entries below. CopyTree makes and opens a target
// directory, and CopyEntries goes through the source, coming back to CopyTree for subdirectories.
// Files and links are built in full under a temporary name and then renamed into place. Deleting
// empties a directory before removing it. The last system error carries the cause of a failure
// between the helpers, so it is cleared before the calls that may set it.
struct TListingCloser {
  void operator()(DIR* listing) const { ::closedir(listing); }
};
using TListing = std::unique_ptr<DIR, TListingCloser>;

// "a" and "b" give "a/b", "/" and "b" give "/b"; with an empty directory the name stays relative.
std::string JoinPath(const std::string& directory, const std::string& name) {
  if (directory.empty())
    return name;
  return directory.back() == '/' ? directory + name : directory + '/' + name;
}

// A trailing delimiter would make the system resolve a link in the last component.
std::string WithoutTrailingDelimiters(std::string path) {
  // The size check keeps the root: "a//" becomes "a", but "//" becomes "/".
  while (path.size() > 1 && path.back() == '/')
    path.pop_back();
  return path;
}

// Gives -1 with the error stored when name is not a directory or, unless followLink is set, when
// it is a link. O_NOFOLLOW guards only the last component of name.
int OpenDirectory(int parent, const std::string& name, bool followLink) {
  const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
  SetLastSystemError(0);
  const int handle = ::openat(parent, name.c_str(), flags);
  if (handle < 0)
    StoreErrno();
  return handle;
}

// Takes over handle, also when it fails.
TListing StartListing(int handle) {
  // A failed OpenDirectory can be passed straight in; its stored error is left as it is.
  if (handle < 0)
    return nullptr;
  // On success the listing owns the handle and closedir closes it, so only the failure branch may
  // close it here.
  DIR* listing = ::fdopendir(handle);
  if (listing == nullptr) {
    // Stored before close, which may change errno.
    StoreErrno();
    ::close(handle);
  }
  return TListing(listing);
}

// The next entry other than "." and "..". At the end, or when the listing fails, nothing,
// and the last system error tells which.
const dirent* NextEntry(DIR* listing) {
  for (;;) {
    // readdir returns null both at the end and on failure, and only errno tells them apart, so it
    // must be zero before each call.
    errno = 0;
    SetLastSystemError(0);
    const dirent* entry = ::readdir(listing);
    if (entry == nullptr) {
      StoreErrno();
      return nullptr;
    }
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
      return entry;
  }
}

bool StatEntry(int directory, const char* name, struct stat& info) {
  return ::fstatat(directory, name, &info, AT_SYMLINK_NOFOLLOW) == 0;
}

bool IsRealDirectory(int directory, const char* name) {
  struct stat info {};
  return StatEntry(directory, name, info) && S_ISDIR(info.st_mode);
}

// Without write permission on a directory nothing in it can be removed.
void AllowChanges(int directory) {
  struct stat info {};
  if (::fstat(directory, &info) == 0 && (info.st_mode & S_IWUSR) == 0) {
    ::fchmod(directory, (info.st_mode & 07777) | S_IWUSR);
  }
}

void ShowDirectoryFailure() {
  Dialogs().MessageBox(Tr("Dialogs", "Error"), Tr("Messages", "Failed to process directory."),
                       TBoxButtons::OkCancel | TBoxIcon::Error);
}

// Names beside target for building a replacement in full before it takes target's place:
// "." + its name + ".part" + the process number + "-" + the attempt.
std::string SiblingName(const char* target, int attempt) {
  // For "a.txt", process 42 and attempt 0 this is ".a.txt.part42-0". The leading dot also makes
  // CopyEntries pass over such a file in a source.
  return std::string(".") + target + ".part" + std::to_string(::getpid()) + "-" +
         std::to_string(attempt);
}

constexpr int MaxSiblingAttempts = 100;

// A number as to_string writes it: digits without a leading zero, at most maxDigits of them.
bool IsWrittenNumber(std::string_view text, std::size_t maxDigits) {
  return !text.empty() && text.size() <= maxDigits &&
         text.find_first_not_of("0123456789") == std::string_view::npos &&
         (text.size() == 1 || text[0] != '0');
}

bool IsSiblingName(std::string_view name) {
  constexpr std::string_view part = ".part";
  const auto at = name.rfind(part);
  if (name.size() < 2 || name[0] != '.' || at == std::string_view::npos || at < 2)
    return false;
  const std::string_view numbers = name.substr(at + part.size());
  const auto dash = numbers.find('-');
  // Two digits at most: the attempts stop before MaxSiblingAttempts.
  return dash != std::string_view::npos && IsWrittenNumber(numbers.substr(0, dash), 10) &&
         IsWrittenNumber(numbers.substr(dash + 1), 2);
}

// A copy that was killed on its way leaves its half-made siblings behind; the next copy into
// the folder takes them away before it makes its own. Only regular files of exactly that
// name, owned by this user, go.
void RemoveLeftoverSiblings(int directory) {
  const TListing listing = StartListing(OpenDirectory(directory, ".", false));
  if (listing == nullptr)
    return;
  const int own = ::dirfd(listing.get());
  for (const dirent* entry = NextEntry(listing.get()); entry != nullptr;
       entry = NextEntry(listing.get())) {
    struct stat info {};
    if (IsSiblingName(entry->d_name) && StatEntry(own, entry->d_name, info) &&
        S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
      ::unlinkat(own, entry->d_name, 0);
    }
  }
}

int CreateSibling(int directory, const char* target, std::string& sibling) {
  for (int attempt = 0; attempt < MaxSiblingAttempts; ++attempt) {
    sibling = SiblingName(target, attempt);
    const int handle =
        ::openat(directory, sibling.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (handle >= 0 || errno != EEXIST)
      return handle;
  }
  return -1;
}

bool CreateSiblingLink(int directory, const char* target, const std::string& destination,
                       std::string& sibling) {
  for (int attempt = 0; attempt < MaxSiblingAttempts; ++attempt) {
    sibling = SiblingName(target, attempt);
    if (::symlinkat(destination.c_str(), directory, sibling.c_str()) == 0)
      return true;
    if (errno != EEXIST)
      return false;
  }
  return false;
}

bool CopyContent(int from, int to) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t count = ::read(from, buffer, sizeof buffer);
    if (count == 0)
      return true;
    if (count < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    if (!WriteWholeBuffer(to, std::string_view(buffer, static_cast<std::size_t>(count))))
      return false;
  }
}

bool CopyFileAttributes(int to, const struct stat& from) {
  // futimens expects the access time first, then the modification time.
  const timespec times[2] = {from.st_atim, from.st_mtim};
  return ::fchmod(to, from.st_mode & 07777) == 0 && ::futimens(to, times) == 0;
}

bool WriteCopy(int source, const struct stat& info, int target) {
  // The order matters: writing would change the modification time, so the times are set after the
  // content, and the flush comes last so that the rename follows data already handed to the disk.
  return CopyContent(source, target) && CopyFileAttributes(target, info) && ::fsync(target) == 0;
}

// The errno of a failure, or EIO where a call failed without saying why.
int FailureCode() {
  return errno != 0 ? errno : EIO;
}

// Replaces whatever the target holds, unless it is a directory; a failure leaves it as it was.
// 0 once the copy is in place, otherwise the system error code.
int CopyFileEntry(int sourceDirectory, int targetDirectory, const char* name) {
  if (IsRealDirectory(targetDirectory, name))
    return EISDIR;
  errno = 0;
  TFileDescriptor source(::openat(sourceDirectory, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat info {};
  if (!source.IsOpen() || ::fstat(source.Get(), &info) != 0)
    return FailureCode();
  if (!S_ISREG(info.st_mode))
    return EINVAL;
  std::string sibling;
  int code = 0;
  {
    TFileDescriptor target(CreateSibling(targetDirectory, name, sibling));
    if (!target.IsOpen())
      return FailureCode();
    // A late write error shows only at close.
    if (!WriteCopy(source.Get(), info, target.Get()) || !target.Close())
      code = FailureCode();
  }
  if (code == 0 && ::renameat(targetDirectory, sibling.c_str(), targetDirectory, name) != 0)
    code = FailureCode();
  if (code != 0)
    ::unlinkat(targetDirectory, sibling.c_str(), 0);
  return code;
}

int CopyLinkEntry(int sourceDirectory, int targetDirectory, const char* name) {
  if (IsRealDirectory(targetDirectory, name))
    return EISDIR;
  std::string destination(4096, '\0');
  errno = 0;
  const ssize_t length =
      ::readlinkat(sourceDirectory, name, destination.data(), destination.size());
  if (length < 0)
    return FailureCode();
  if (static_cast<std::size_t>(length) >= destination.size())
    return ENAMETOOLONG;
  destination.resize(static_cast<std::size_t>(length));
  std::string sibling;
  if (!CreateSiblingLink(targetDirectory, name, destination, sibling))
    return FailureCode();
  if (::renameat(targetDirectory, sibling.c_str(), targetDirectory, name) != 0) {
    const int code = FailureCode();
    ::unlinkat(targetDirectory, sibling.c_str(), 0);
    return code;
  }
  return 0;
}

// One end of a copy: Name is looked up relative to the Parent handle, while Path is the same place
// as text. Parent is borrowed and must stay open while this is in use; at the top it is AT_FDCWD.
struct TTreeSide {
  int Parent;
  std::string Name;
  std::string Path;
};

// Notes the first entry that could not be put in place; the copy goes on with the others.
void NoteFailure(TCopyOutcome& outcome, const std::string& source, const std::string& target,
                 int code) {
  if (!outcome.Complete)
    return;
  outcome.Complete = false;
  outcome.FailedSource = source;
  outcome.FailedTarget = target;
  outcome.Code = code != 0 ? code : EIO;
}

void CopyTree(const TTreeSide& source, const TTreeSide& target, bool followLinks,
              TCopyOutcome& outcome);

void CopyEntries(DIR* listing, int targetDirectory, const TTreeSide& source,
                 const TTreeSide& target, TCopyOutcome& outcome) {
  const int sourceDirectory = ::dirfd(listing);
  for (const dirent* entry = NextEntry(listing); entry != nullptr; entry = NextEntry(listing)) {
    const char* name = entry->d_name;
    if (name[0] == '.')
      continue;
    struct stat info {};
    errno = 0;
    int code = StatEntry(sourceDirectory, name, info) ? 0 : FailureCode();
    if (code == 0 && S_ISDIR(info.st_mode)) {
      CopyTree({sourceDirectory, name, JoinPath(source.Path, name)},
               {targetDirectory, name, JoinPath(target.Path, name)}, false, outcome);
    } else if (code == 0 && S_ISREG(info.st_mode)) {
      code = CopyFileEntry(sourceDirectory, targetDirectory, name);
    } else if (code == 0 && S_ISLNK(info.st_mode)) {
      code = CopyLinkEntry(sourceDirectory, targetDirectory, name);
    }
    if (code != 0)
      NoteFailure(outcome, JoinPath(source.Path, name), JoinPath(target.Path, name), code);
  }
  // A listing that broke off leaves the rest of the folder uncopied.
  if (!IsFindResultOk(GetLastSystemError()))
    NoteFailure(outcome, source.Path, target.Path, GetLastSystemError());
}

// The new directory takes the permissions of the source, but stays open to its owner,
// or nothing could be copied into it.
bool MakeTargetDirectory(const TTreeSide& source, const TTreeSide& target, bool followLinks) {
  struct stat info {};
  const int statFlags = followLinks ? 0 : AT_SYMLINK_NOFOLLOW;
  SetLastSystemError(0);
  if (::fstatat(source.Parent, source.Name.c_str(), &info, statFlags) != 0) {
    StoreErrno();
    return false;
  }
  SetLastSystemError(0);
  if (::mkdirat(target.Parent, target.Name.c_str(), (info.st_mode & 07777) | S_IRWXU) != 0) {
    StoreErrno();
  }
  return !IsSystemErrorOnOpen();
}

// A level of the tree that is not copied at all: the box, and the first failure noted.
void FailDirectory(TCopyOutcome& outcome, const TTreeSide& source, const TTreeSide& target) {
  NoteFailure(outcome, source.Path, target.Path, GetLastSystemError());
  ShowDirectoryFailure();
}

void CopyTree(const TTreeSide& source, const TTreeSide& target, bool followLinks,
              TCopyOutcome& outcome) {
  SetLastSystemError(ENOENT);
  if (target.Name.empty() || !MakeTargetDirectory(source, target, followLinks)) {
    FailDirectory(outcome, source, target);
    return;
  }
  TFileDescriptor targetDirectory(OpenDirectory(target.Parent, target.Name, followLinks));
  TListing listing;
  if (targetDirectory.IsOpen()) {
    listing = StartListing(OpenDirectory(source.Parent, source.Name, followLinks));
  }
  if (listing == nullptr) {
    FailDirectory(outcome, source, target);
    return;
  }
  RemoveLeftoverSiblings(targetDirectory.Get());
  CopyEntries(listing.get(), targetDirectory.Get(), source, target, outcome);
}

}  // namespace

// The recursion names itself like the operation, so that its errors carry the operation's name.
static void DeleteDirectoryNoErrors(int parent, const std::string& name, const std::string& path) {
  Err.Pending = false;
  TListing listing = StartListing(OpenDirectory(parent, name, false));
  if (listing == nullptr)
    RAISE_ERR("Can not find directory.", path, "", GetLastSystemError());
  const int directory = ::dirfd(listing.get());
  AllowChanges(directory);
  const dirent* entry = NextEntry(listing.get());
  for (; entry != nullptr; entry = NextEntry(listing.get())) {
    const std::string entryName = entry->d_name;
    // A link to a directory is no real directory, so it goes to unlinkat, which removes just the
    // link.
    if (IsRealDirectory(directory, entryName.c_str())) {
      DeleteDirectoryNoErrors(directory, entryName, JoinPath(path, entryName));
    } else {
      ::unlinkat(directory, entryName.c_str(), 0);
    }
  }
  // NextEntry clears the error before each read, so failed removals do not count here, only a
  // failed listing.
  if (!IsFindResultOk(GetLastSystemError())) {
    RAISE_ERR("Failed to delete directory content.", path, "", GetLastSystemError());
  }
  // Ends the use of the directory's descriptor before the directory is removed. If an entry could
  // not be deleted, the removal fails quietly and the directory stays.
  listing.reset();
  ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
}

void DeleteDirectoryNoErrors(const std::string& directory) {
  // The stripped name is used for the work and the path as given for error messages.
  DeleteDirectoryNoErrors(AT_FDCWD, WithoutTrailingDelimiters(directory), directory);
}

TCopyOutcome CopyDirectory(const std::string& source, const std::string& target) {
  TCopyOutcome outcome;
  CopyTree({AT_FDCWD, WithoutTrailingDelimiters(source), source},
           {AT_FDCWD, WithoutTrailingDelimiters(target), target}, true, outcome);
  return outcome;
}

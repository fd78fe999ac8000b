#include "foundation/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "foundation/Error.h"

namespace {

// Closes a descriptor on every way out.
class TFileDescriptor final {
 public:
  explicit TFileDescriptor(int fd) : Fd(fd) {}
  ~TFileDescriptor() { Close(); }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;

  int Get() const { return Fd; }
  bool IsOpen() const { return Fd >= 0; }
  // False when the kernel reports a late write error.
  bool Close() {
    if (Fd < 0)
      return true;
    const int result = ::close(Fd);
    Fd = -1;
    return result == 0;
  }

 private:
  int Fd;
};

}  // namespace

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

namespace {

// Reads into bytes from offset on until the end of the file or until bytes is full. Gives the
// new offset, or -1 with errno set.
ssize_t ReadUntilFull(int fd, std::string& bytes, std::size_t offset) {
  while (offset < bytes.size()) {
    const ssize_t count = ::read(fd, bytes.data() + offset, bytes.size() - offset);
    if (count == 0)
      break;
    if (count < 0) {
      if (errno == EINTR)
        continue;
      return -1;
    }
    offset += static_cast<std::size_t>(count);
  }
  return static_cast<ssize_t>(offset);
}

}  // namespace

// The buffer is sized once from the file's size, with one byte more to see the end. A file that
// grows meanwhile, or one that tells no size (as under /proc), grows the buffer up to the limit.
std::string ReadWholeFile(const std::string& path, std::size_t limit) {
  SetLastSystemError(0);
  TFileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file.IsOpen())
    RAISE_ERR("Failed to open file.", path, "", StoreErrno());
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0)
    RAISE_ERR("Failed to read file.", path, "", StoreErrno());
  if (S_ISDIR(info.st_mode))
    RAISE_ERR("Failed to read file.", path, "", EISDIR);
  if (!S_ISREG(info.st_mode))
    RAISE_ERR("Failed to read file.", path, NotRegularFileText, EINVAL);
  if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > limit)
    RAISE_ERR("Failed to read file.", path, FileTooLargeText, EFBIG);
  constexpr std::size_t kGrowStep = 65536;
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t size = 0;
  for (;;) {
    const ssize_t count = ReadUntilFull(file.Get(), bytes, size);
    if (count < 0)
      RAISE_ERR("Failed to read file.", path, "", StoreErrno());
    size = static_cast<std::size_t>(count);
    if (size < bytes.size())
      break;
    if (size > limit)
      RAISE_ERR("Failed to read file.", path, FileTooLargeText, EFBIG);
    bytes.resize(std::min(bytes.size() + std::max(kGrowStep, bytes.size() / 2), limit + 1));
  }
  bytes.resize(size);
  return bytes;
}

namespace {

// The file that a save really replaces: the target of a link, so the link itself stays.
std::string ResolveSaveTarget(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
    return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr)
    return path;
  std::string target(resolved);
  std::free(resolved);
  return target;
}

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

// A hidden name beside the target, so the final rename never crosses a file system.
std::string TemporaryNameFor(const std::string& target, std::mt19937& random) {
  constexpr std::size_t kMaxNameLength = 200;  // room for the suffix within NAME_MAX
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
  std::string name = NameOf(target).substr(0, kMaxNameLength);
  std::string folder = FolderOf(target);
  if (folder.back() != '/')
    folder += '/';
  return folder + "." + name + suffix;
}

// Creates the temporary file with the old file's permission bits, or the usual ones for a new
// file (the umask applies to those).
int CreateTemporaryFile(const std::string& target, std::string& temporaryName) {
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  std::mt19937 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryName = TemporaryNameFor(target, random);
    SetLastSystemError(0);
    const int fd =
        ::open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
               replacing ? S_IRUSR | S_IWUSR : 0666);
    if (fd >= 0) {
      if (replacing) {
        (void)::fchmod(fd, old.st_mode & 07777);
        if (old.st_gid != ::getegid())
          (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
      }
      return fd;
    }
    if (errno != EEXIST)
      break;
  }
  StoreErrno();
  temporaryName.clear();
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR)
      continue;
    if (count <= 0)
      return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

// The rename itself is only durable once the folder's entry is on disk as well.
void SyncFolder(const std::string& folder) {
  TFileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.IsOpen())
    (void)::fsync(directory.Get());
}

}  // namespace

// Fills a temporary file, flushes it to disk and only then renames it over the target. Any
// failure removes the temporary file and leaves the target exactly as it was.
void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty())
    RAISE_ERR("Failed to create file.", path, "", ENOENT);
  const std::string target = ResolveSaveTarget(path);
  std::string temporaryName;
  TFileDescriptor file(CreateTemporaryFile(target, temporaryName));
  if (!file.IsOpen())
    RAISE_ERR("Failed to create file.", path, "", GetLastSystemError());
  SetLastSystemError(0);
  bool written = WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0;
  if (!written)
    StoreErrno();
  // A late write error shows only at close.
  if (!file.Close() && written) {
    StoreErrno();
    written = false;
  }
  if (!written) {
    const int code = GetLastSystemError() != 0 ? GetLastSystemError() : EIO;
    ::unlink(temporaryName.c_str());
    RAISE_ERR("Failed to write file.", path, temporaryName, code);
  }
  SetLastSystemError(0);
  if (::rename(temporaryName.c_str(), target.c_str()) != 0) {
    const int code = StoreErrno();
    ::unlink(temporaryName.c_str());
    RAISE_ERR("Failed to replace file.", path, temporaryName, code);
  }
  SyncFolder(FolderOf(target));
}

#include "foundation/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "foundation/Error.h"
#include "foundation/FileDescriptor.h"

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
void ReadWholeFileInto(const std::string& path, std::size_t limit, std::string& bytes) {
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
  const std::size_t expected = static_cast<std::size_t>(info.st_size) + 1;
  // The old buffer goes first when it is too small or far too large.
  if (bytes.capacity() < expected || bytes.capacity() / 2 > expected + 65536)
    bytes = std::string();
  bytes.resize(expected);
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
    constexpr std::size_t kGrowStep = 65536;
    bytes.resize(std::min(bytes.size() + std::max(kGrowStep, bytes.size() / 2), limit + 1));
  }
  bytes.resize(size);
}

std::string ReadWholeFile(const std::string& path, std::size_t limit) {
  std::string bytes;
  ReadWholeFileInto(path, limit, bytes);
  return bytes;
}

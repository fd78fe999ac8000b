/*
 * Reads a file into one string and replaces a file in a single step, with raw POSIX calls that are
 * retried when a signal interrupts a read or write. Writing goes through a temporary file that is
 * filled, synced, given its permissions and closed before the rename, and the folder is synced
 * last. Failures raise with the system's error code, except in that last sync.
 */
#include "game/WordsListFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "foundation/Error.h"
#include "foundation/Path.h"

namespace {

// Closes the descriptor on every way out.
class TFileDescriptor final {
 public:
  explicit TFileDescriptor(int descriptor) : Descriptor(descriptor) {}
  ~TFileDescriptor() {
    if (Descriptor >= 0) ::close(Descriptor);
  }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;

  int Get() const { return Descriptor; }
  // Closes now, so that a failing close is seen; false then.
  bool Close() {
    const int descriptor = Descriptor;
    // Cleared first, so the destructor does not close a number that may by then belong to another
    // file.
    Descriptor = -1;
    return ::close(descriptor) == 0;
  }

 private:
  int Descriptor;
};

bool WriteAll(int descriptor, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    // A write may take only part of the text; the next round goes on from there.
    written += static_cast<std::size_t>(count);
  }
  return true;
}

// The rename is only durable once the folder itself is on the disk.
void SyncFolder(const std::string& path) {
  std::string folder = GetParentPath(path);
  if (folder.empty()) folder = ".";
  TFileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (descriptor.Get() >= 0) ::fsync(descriptor.Get());
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
  SetLastSystemError(0);
  TFileDescriptor descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (descriptor.Get() < 0) RAISE_ERR("Failed to open file.", path, "", StoreErrno());
  struct stat status {};
  // Opening a directory for reading succeeds, so it is refused here.
  if (::fstat(descriptor.Get(), &status) == 0 && S_ISDIR(status.st_mode)) {
    RAISE_ERR("Failed to read file.", path, "", EISDIR);
  }
  std::string text;
  // The size is only a hint for the allocation; the loop below reads until the end whatever it
  // says.
  if (status.st_size > 0) text.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(descriptor.Get(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) RAISE_ERR("Failed to read file.", path, "", StoreErrno());
    if (count == 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return text;
}

void WriteFileAtomically(const std::string& path, const std::string& text) {
  // Staying in the same folder keeps the rename within one file system; mkostemp replaces the X's
  // in this string.
  std::string temporary = GetParentPath(path) + "." + GetPathName(path) + ".XXXXXX";
  SetLastSystemError(0);
  TFileDescriptor descriptor(::mkostemp(temporary.data(), O_CLOEXEC));
  if (descriptor.Get() < 0) RAISE_ERR("Failed to create file.", temporary, "", StoreErrno());
  bool done = WriteAll(descriptor.Get(), text) && ::fsync(descriptor.Get()) == 0;
  // The list keeps the permissions a new file would get, not mkstemp's private ones.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // With a umask of 022 this gives 0644.
  done = done && ::fchmod(descriptor.Get(), 0666 & ~mask) == 0;
  // Close stands first so that it runs even when an earlier step failed.
  done = descriptor.Close() && done;
  done = done && ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!done) {
    // Taken before unlink, which may change errno.
    const int code = StoreErrno();
    ::unlink(temporary.c_str());
    RAISE_ERR("Failed to write file.", path, "", code);
  }
  SyncFolder(path);
}

// The error log "Errors.log" beside the program, written from the error dialog's Log button.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/Path.h"
#include "foundation/Program.h"
#include "foundation/Time.h"
#include "ui/ErrorForm.h"

namespace {

// Past this size the next entry starts the log afresh: it is cut to nothing, not shortened.
constexpr std::uint64_t LogSizeLimit = 10000;

std::string LogPath() {
  return PathWithDelimiter(GetProgramPath()) + "Errors.log";
}

std::string LogEntry(const std::string& text) {
  const int recursion = ErrorForm != nullptr ? ErrorForm->RecursionCount : 0;
  return "\r\n**********\r\nLOGGED ERROR:\r\n* Time: " + GetDateTimeText(" \x7F ", GetNow()) +
         "\r\n* Program: " + GetProgramFileName() +
         "\r\n* Recursive attempts: " + std::to_string(recursion) + "\r\n\r\n" + text +
         "\r\n**********\r\n";
}

bool WriteAll(int file, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = ::write(file, bytes.data() + written, bytes.size() - written);
    if (count < 0) {
      if (errno == EINTR)
        continue;
      StoreErrno();
      return false;
    }
    written += static_cast<std::size_t>(count);
  }
  return true;
}

void StartFreshWhenTooLarge(int file) {
  if (GetOpenFileSize(file) <= LogSizeLimit)
    return;
  SetLastSystemError(0);
  if (::ftruncate(file, 0) != 0)
    StoreErrno();
}

bool AppendEntry(int file, const std::string& text) {
  StartFreshWhenTooLarge(file);
  SetLastSystemError(0);
  if (::lseek(file, 0, SEEK_END) < 0)
    StoreErrno();
  const std::string entry = LogEntry(text);
  SetLastSystemError(0);
  return WriteAll(file, entry);
}

}  // namespace

bool TErrorForm::WriteLog(const std::string& text) {
  int file = -1;
  bool written = false;
  try {
    SetLastSystemError(0);
    file = ::open(LogPath().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0)
      StoreErrno();
    if (file < 0 || IsSystemErrorOnOpen())
      return false;
    written = AppendEntry(file, text);
    if (::close(file) != 0)
      StoreErrno();
    file = -1;
    return written && !IsSystemError();
  } catch (...) {
    if (file >= 0)
      ::close(file);
    return false;
  }
}

// The error log "Errors.log" beside the program, or in the player's state folder in a system
// install, written from the error dialog's Log button.
#include <cstdint>
#include <filesystem>
#include <string>

#include "foundation/Error.h"
#include "foundation/FileWrite.h"
#include "foundation/Path.h"
#include "foundation/Program.h"
#include "foundation/Time.h"
#include "game/GamePaths.h"
#include "ui/ErrorForm.h"

namespace {

// Past this size the next entry starts the log afresh: it is cut to nothing, not shortened.
constexpr std::uint64_t LogSizeLimit = 10000;

// In a system install the log's folder is the player's, which may not exist yet; a program
// folder that is gone stays gone.
std::string LogPath() {
  const std::string path = ErrorLogPath();
  if (IsSystemInstall()) {
    std::error_code ignored;
    std::filesystem::create_directories(GetParentPath(path), ignored);
  }
  return path;
}

std::string LogEntry(const std::string& text) {
  const int recursion = ErrorForm != nullptr ? ErrorForm->RecursionCount : 0;
  return "\r\n**********\r\nLOGGED ERROR:\r\n* Time: " + GetDateTimeText(" \x7F ", GetNow()) +
         "\r\n* Program: " + GetProgramFileName() +
         "\r\n* Recursive attempts: " + std::to_string(recursion) + "\r\n\r\n" + text +
         "\r\n**********\r\n";
}

}  // namespace

bool TErrorForm::WriteLog(const std::string& text) {
  try {
    return AppendToFile(LogPath(), LogEntry(text), LogSizeLimit);
  } catch (...) {
    return false;
  }
}

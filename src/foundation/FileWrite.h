// Writing files: a whole buffer to an open file, a file replaced in one step, and an entry
// appended to a log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Writes every byte of bytes to fd, going on after short writes and interruptions. False when
// a write fails or writes nothing at all; errno then says why (ENOSPC for a write of nothing).
bool WriteWholeBuffer(int fd, std::string_view bytes);

// How a replaced file is made.
struct TFileMode {
  // The new file's permission bits. Without them it keeps the old file's, and a new file gets
  // the usual ones less the umask.
  std::optional<unsigned> Permissions;
  // A link at the path: replace the file it points to, so the link stays (the way players keep
  // their files elsewhere), or replace the link itself.
  bool ThroughLink = true;
};

// NotRegularFile: the path, or the file a link there points to, is a folder, a device, a pipe or
// a socket. It is left as it was, and nothing is written.
enum class TReplaceFailure { None, NotRegularFile, Create, Write, Replace };

struct TReplaceOutcome {
  TReplaceFailure Failure = TReplaceFailure::None;
  int Code = 0;               // the system error code of the failure
  std::string TemporaryName;  // the file the new content was written to
  bool Failed() const { return Failure != TReplaceFailure::None; }
};

// What a replace of path really replaces: path itself when it is a regular file, a missing file
// or (without ThroughLink) a link; the file a link points to when that is a regular file, so the
// link stays. A link whose target is missing is replaced itself. Anything else is refused with
// NotRegularFile and the system error code that says why.
struct TReplaceTarget {
  std::string Path;
  TReplaceFailure Failure = TReplaceFailure::None;
  int Code = 0;
};
TReplaceTarget FindReplaceTarget(const std::string& path, bool throughLink = true);

// Replaces the file at path with bytes. The new content is written to a hidden temporary file
// beside it and renamed over it only once it is complete and on disk, so a failure at any
// point leaves the old file as it was and removes the temporary file. Raises nothing.
TReplaceOutcome ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                                      const TFileMode& mode = {});
// The same, raising "Failed to create file.", "Failed to write file." or "Failed to replace
// file." with path, the temporary file and the system error code; a path that is not a regular
// file gives "Failed to replace file." with "The file is not a regular file.".
void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         const TFileMode& mode = {});

// Appends bytes to the file at path, creating it. A file larger than emptyAbove bytes is
// emptied first: it starts afresh rather than being shortened. The bytes are appended whole or
// not at all: a write that fails part-way is cut back off. Only a regular file is written,
// and a link at path is never followed. False on failure, with the last system error set.
bool AppendToFile(const std::string& path, std::string_view bytes, std::uint64_t emptyAbove);

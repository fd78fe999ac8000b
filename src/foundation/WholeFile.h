// Files read and written in one piece, as the stores keep them.
#pragma once

#include <string>
#include <string_view>

// True for an existing regular file. A directory, a device or a missing path is none.
bool IsRegularFile(const std::string& path);
// The whole content of a file. Raises "Failed to open file." or "Failed to read file.".
std::string ReadWholeFile(const std::string& path);
// Replaces the file (the target, when path is a link) with bytes. The new content is written to
// a temporary file beside it and renamed over it only once it is complete and on disk, so a
// failure at any point leaves the old file as it was. The file keeps its permission bits.
// Raises "Failed to create file.", "Failed to write file." or "Failed to replace file.".
void WriteFileAtomically(const std::string& path, std::string_view bytes);

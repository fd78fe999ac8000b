// Files read in one piece, as the stores keep them.
#pragma once

#include <cstddef>
#include <string>

// The most a whole-file read takes in. A words list of a large language fits many times over;
// a game or options file is far smaller still.
inline constexpr std::size_t MaxWordsListFileSize = std::size_t{64} << 20;
inline constexpr std::size_t MaxStoreFileSize = std::size_t{16} << 20;
inline constexpr const char* FileTooLargeText = "The file is too large.";
inline constexpr const char* NotRegularFileText = "The file is not a regular file.";

// True for an existing regular file. A directory, a device or a missing path is none.
bool IsRegularFile(const std::string& path);
// The whole content of a regular file of at most limit bytes. Raises "Failed to open file." or
// "Failed to read file."; for a file over the limit the second parameter says "The file is too
// large.", and for a device, a pipe or a socket "The file is not a regular file.".
std::string ReadWholeFile(const std::string& path, std::size_t limit = MaxStoreFileSize);
// The same into bytes, whose buffer is used again when it is about the file's size.
void ReadWholeFileInto(const std::string& path, std::size_t limit, std::string& bytes);

// Reading and writing the words-list file as a whole.
#pragma once

#include <string>

// The whole file. Raises when it cannot be opened or read.
std::string ReadWholeFile(const std::string& path);

// Writes text to a new file beside path and renames it over path once it is on the disk, so
// a failed write leaves the old file whole. Raises on failure.
void WriteFileAtomically(const std::string& path, const std::string& text);

// File-system operations.
#pragma once

#include <string>

// True when path names an existing file or directory.
bool PathExists(const std::string& path);
// Gives the owner write permission, so that a read-only file can be overwritten.
// A missing file is left alone.
void ClearReadOnlyAttr(const std::string& path);

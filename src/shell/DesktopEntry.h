// The pieces of a freedesktop desktop entry that must be escaped, so that a value can never
// add keys, arguments or field codes to the entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// True when text can be stored in an entry at all: UTF-8 without NUL characters.
bool IsDesktopEntryText(std::string_view text);
// A value of a string key: backslashes, line breaks and tabs escaped, a leading blank kept.
std::string EscapeDesktopEntryValue(std::string_view value);
// The value of Exec for the program and its arguments, each quoted, before the string escapes.
std::string MakeExecLine(const std::vector<std::string>& command);
// A local path as a file URL.
std::string MakeFileUrl(const std::string& path);

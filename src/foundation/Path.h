// Taking paths apart and comparing them. An empty text is a valid path that names nothing.
#pragma once

#include <string>

// Posix is the style of the running system; Windows keeps the backslash-and-drive rules,
// so paths written on that system still take apart the same way.
enum class TPathStyle { Posix, Windows };

char PathDelimiter(TPathStyle style = TPathStyle::Posix);
// path with a delimiter appended unless it already ends with one; an empty path stays empty.
std::string PathWithDelimiter(const std::string& path, TPathStyle style = TPathStyle::Posix);
// "C:" and the like; a POSIX path is never a drive.
bool IsDrive(const std::string& path, TPathStyle style = TPathStyle::Posix);
// Everything up to and including the last delimiter (or drive colon); empty for a drive.
std::string GetParentPath(const std::string& path, TPathStyle style = TPathStyle::Posix);
// Everything after the last delimiter (or drive colon); a drive is its own name.
std::string GetPathName(const std::string& path, TPathStyle style = TPathStyle::Posix);

// There are no short names to expand on this system: the path comes back as it is.
std::string GetLongPath(const std::string& path);
// The absolute path, "." and ".." resolved by name (links are not followed); empty stays empty.
std::string GetFullPath(const std::string& path);
// As GetFullPath: there are no mapped network drives to rewrite.
std::string GetFullUncPath(const std::string& path);
// True when both name the same file or folder. Names with wild cards never match; A to Z
// match regardless of case, every other character exactly.
bool IsSamePath(const std::string& first, const std::string& second);

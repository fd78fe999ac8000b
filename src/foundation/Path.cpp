/*
 * Splits paths as plain text and turns relative ones into absolute ones. LastParentEnd finds the
 * cut that GetParentPath and GetPathName share, so for a path that is no drive the two results
 * joined give the path again. GetFullPath puts the current folder in front of a relative path,
 * then NormalizeAbsolute resolves its dots; IsSamePath compares such results.
 */
#include "foundation/Path.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "foundation/Text.h"

namespace {

bool IsWindowsSeparator(char c) {
  return c == '\\' || c == ':';
}

// Index of the last character that ends the parent part, or npos.
std::size_t LastParentEnd(const std::string& path, TPathStyle style) {
  if (style == TPathStyle::Posix)
    return path.rfind('/');
  // i stays one above the index tested, so the unsigned count can stop at 0 and an empty path
  // falls through to npos.
  for (std::size_t i = path.size(); i > 0; --i) {
    if (IsWindowsSeparator(path[i - 1]))
      return i - 1;
  }
  return std::string::npos;
}

std::string CurrentDirectory() {
  std::vector<char> buffer(256);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    // ERANGE alone means the buffer was too small; after any other error the result is empty, and
    // GetFullPath then keeps the name as given.
    if (errno != ERANGE)
      return {};
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

// Resolves ".", ".." and repeated slashes in an absolute path; a final slash is kept.
std::string NormalizeAbsolute(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos)
      end = path.size();
    const std::string part = path.substr(start, end - start);
    if (part == "..") {
      // At the root ".." has nothing to remove and is dropped: "/../a" gives "/a".
      if (!parts.empty())
        parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string result;
  for (const auto& part : parts)
    result += "/" + part;
  // "/a/.." leaves no parts and becomes "/"; "/a/b/" gets back the final slash that splitting
  // dropped.
  if (result.empty() || path.back() == '/')
    result += '/';
  return result;
}

bool HasWildCard(const std::string& path) {
  return path.find_first_of("<>|\"*?") != std::string::npos;
}

}  // namespace

char PathDelimiter(TPathStyle style) {
  return style == TPathStyle::Windows ? '\\' : '/';
}

std::string PathWithDelimiter(const std::string& path, TPathStyle style) {
  const char delimiter = PathDelimiter(style);
  if (path.empty() || path.back() == delimiter)
    return path;
  return path + delimiter;
}

bool IsDrive(const std::string& path, TPathStyle style) {
  return style == TPathStyle::Windows && path.size() >= 2 && path.back() == ':';
}

std::string GetParentPath(const std::string& path, TPathStyle style) {
  // The colon also counts as a separator, so without this check "C:" would come out as its own
  // parent.
  if (IsDrive(path, style))
    return {};
  const std::size_t end = LastParentEnd(path, style);
  return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

std::string GetPathName(const std::string& path, TPathStyle style) {
  if (IsDrive(path, style))
    return path;
  const std::size_t end = LastParentEnd(path, style);
  return end == std::string::npos ? path : path.substr(end + 1);
}

std::string GetLongPath(const std::string& path) {
  return path;
}

std::string GetFullPath(const std::string& path) {
  if (path.empty())
    return {};
  if (path.front() == '/')
    return NormalizeAbsolute(path);
  const std::string current = CurrentDirectory();
  // Without a current folder there is nothing to resolve against: keep the name as given.
  if (current.empty())
    return path;
  return NormalizeAbsolute(PathWithDelimiter(current) + path);
}

std::string GetFullUncPath(const std::string& path) {
  return GetFullPath(path);
}

bool IsSamePath(const std::string& first, const std::string& second) {
  if (HasWildCard(first) || HasWildCard(second))
    return false;
  // Only the text is compared: "/a" and "/a/" differ, and so do a link and its target.
  return SameAsciiText(GetFullUncPath(first), GetFullUncPath(second));
}

/*
 * Tells an installer or uninstaller start from an ordinary one by the program's file name and
 * first parameter, compared without regard to ASCII case.
 */
#include "ui/InstallerMode.h"

#include "foundation/Program.h"

namespace {

// Only a to z change, whatever the locale; all other bytes must match exactly.
char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

bool SameAsciiText(const std::string& first, const std::string& second) {
  if (first.size() != second.size())
    return false;
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (AsciiUpper(first[i]) != AsciiUpper(second[i]))
      return false;
  }
  return true;
}

bool IsInstallerFile() {
  return SameAsciiText(GetProgramName(), std::string(InstallerFileName) + ExecutableExtension);
}

bool IsUninstallStart() {
  return SameAsciiText(GetProgramParameter(1), UninstallArgument);
}

bool IsInstallerMode() {
  return IsInstallerFile() || IsUninstallStart();
}

/*
 * Compares the program's name and its first parameter with fixed texts; either match alone is
 * enough for installer mode.
 */
#include "install/InstallerMode.h"

#include "foundation/Program.h"
#include "foundation/Text.h"

bool IsInstallerFile() {
  return SameAsciiText(GetProgramName(), std::string(InstallerFileName) + ExecutableExtension);
}

bool IsUninstallStart() {
  return SameAsciiText(GetProgramParameter(1), UninstallArgument);
}

bool IsInstallerMode() {
  return IsInstallerFile() || IsUninstallStart();
}

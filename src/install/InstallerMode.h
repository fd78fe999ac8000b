// How the program knows it is its own installer or uninstaller: by the name it was started
// under, or by the argument that the uninstall entries pass.
#pragma once

#include <string>

// The installer's file name in the distribution folder; executables carry no extension here.
inline constexpr const char* InstallerFileName = "Install";
inline constexpr const char* ExecutableExtension = "";
inline constexpr const char* UninstallArgument = "/Uninstall";

// Started from the distribution folder under the installer's name.
bool IsInstallerFile();
// Started with the uninstall argument first.
bool IsUninstallStart();
// Either of the two: the program shows the install window instead of the game.
bool IsInstallerMode();

#include "shell/UninstallRegistry.h"

#include <cerrno>

#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/Path.h"
#include "foundation/StoredTextList.h"
#include "foundation/Text.h"

namespace {

const std::string UninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// The registry file, read through a store that reports nothing: the callers drop every
// failure. A missing file is an empty registry.
void OpenRegistry(TStoredTextList& registry, const std::string& path) {
  registry.FileName = path;
  registry.Quiet = true;
  if (!registry.Load())
    RAISE_ERR("Failed to read registry file.", path, "", GetLastSystemError());
}

void SaveRegistry(TStoredTextList& registry) {
  if (!MakeDirectories(GetParentPath(registry.FileName)) || !registry.Save(false))
    RAISE_ERR("Failed to write registry file.", registry.FileName, "", GetLastSystemError());
}

bool IsKeyOrSubkey(const std::string& name, const std::string& key) {
  if (name.size() < key.size() || !SameText(name.substr(0, key.size()), key))
    return false;
  return name.size() == key.size() || name[key.size()] == '\\';
}

// A line break would start a new value or key of its own.
bool HasLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

std::string GetRegistryFilePath() {
  const std::string data = GetDataHomePath();
  return data.empty() ? data : data + "/registry/HKEY_LOCAL_MACHINE.ini";
}

void SetUninstallRegistry(const std::string& keyName, const std::string& displayName,
                          const std::string& uninstallString) {
  GuardDrop(ERR_SITE, [&] {
    const std::string path = GetRegistryFilePath();
    const std::string key = UninstallKey + keyName;
    if (path.empty() || keyName.empty() || HasLineBreak(key) || HasLineBreak(displayName) ||
        HasLineBreak(uninstallString)) {
      RAISE_ERR("Failed to open key.", key, "", EINVAL);
    }
    TStoredTextList registry;
    OpenRegistry(registry, path);
    registry.WriteText(key, "DisplayName", displayName);
    registry.WriteText(key, "UninstallString", uninstallString);
    SaveRegistry(registry);
  });
}

void DeleteUninstallerRegistry(const std::string& keyName) {
  GuardDrop(ERR_SITE, [&] {
    const std::string path = GetRegistryFilePath();
    if (path.empty() || keyName.empty() || !PathExists(path))
      return;
    const std::string key = UninstallKey + keyName;
    TStoredTextList registry;
    OpenRegistry(registry, path);
    bool erased = false;
    for (const std::string& name : registry.SectionNames()) {
      if (IsKeyOrSubkey(name, key)) {
        registry.EraseSection(name);
        erased = true;
      }
    }
    if (erased)
      SaveRegistry(registry);
  });
}

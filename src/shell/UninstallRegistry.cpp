#include "shell/UninstallRegistry.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/Path.h"
#include "foundation/StoredTextList.h"
#include "foundation/Text.h"

namespace {

const std::string UninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
// "CreatedFolder1", "CreatedFolder2", ...: one value for each folder an install made.
const std::string CreatedFolderValue = "CreatedFolder";
constexpr int MaxFolderLength = 4096;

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

// The character after the prefix must end the key or be a backslash: for a key ending in "\Game",
// "...\Game\Sub" matches but "...\Game2" does not. The size test comes first, and the index is
// read only when name is longer than key.
bool IsKeyOrSubkey(const std::string& name, const std::string& key) {
  if (name.size() < key.size() || !SameText(std::string_view(name).substr(0, key.size()), key))
    return false;
  return name.size() == key.size() || name[key.size()] == '\\';
}

// Counts up from 1 and stops at the first number that gives no text, so the numbering must have no
// gaps: with values 1, 2 and 4 only the first two are returned.
std::vector<std::string> ReadFolders(TStoredTextList& registry, const std::string& key) {
  std::vector<std::string> folders;
  for (int n = 1;; ++n) {
    std::string folder;
    registry.ReadText(key, CreatedFolderValue + std::to_string(n), MaxFolderLength, folder, false);
    if (folder.empty())
      return folders;
    folders.push_back(folder);
  }
}

// The record's file when there is one to read a key from, or "" when there is none.
std::string ExistingRegistryFilePath(const std::string& keyName) {
  const std::string path = GetRegistryFilePath();
  return path.empty() || keyName.empty() || !PathExists(path) ? std::string() : path;
}

}  // namespace

std::string GetRegistryFilePath() {
  const std::string data = GetDataHomePath();
  // An empty data path is passed on as empty, which callers take as no registry; adding the suffix
  // would give a path at the root of the file system.
  return data.empty() ? data : data + "/registry/HKEY_LOCAL_MACHINE.ini";
}

void SetUninstallRegistry(const std::string& keyName, const std::string& displayName,
                          const std::string& uninstallString) {
  GuardDrop(ERR_SITE, [&] {
    const std::string path = GetRegistryFilePath();
    const std::string key = UninstallKey + keyName;
    if (path.empty() || keyName.empty() || HoldsLineBreak(key) || HoldsLineBreak(displayName) ||
        HoldsLineBreak(uninstallString)) {
      RAISE_ERR("Failed to open key.", key, "", EINVAL);
    }
    TStoredTextList registry;
    OpenRegistry(registry, path);
    WriteUninstallEntry(registry, keyName, displayName, uninstallString);
    SaveRegistry(registry);
  });
}

void DeleteUninstallerRegistry(const std::string& keyName) {
  GuardDrop(ERR_SITE, [&] {
    const std::string path = ExistingRegistryFilePath(keyName);
    if (path.empty())
      return;
    TStoredTextList registry;
    OpenRegistry(registry, path);
    // Nothing was erased, so the file is not rewritten.
    if (!EraseUninstallKey(registry, keyName))
      return;
    // The file goes with the last record in it; a save would leave it empty.
    if (registry.SectionNames().empty() && RemoveFile(path))
      return;
    // Also reached when the list is empty but the file could not be removed; the save then takes
    // the record out of it.
    SaveRegistry(registry);
  });
}

void WriteUninstallEntry(TStoredTextList& registry, const std::string& keyName,
                         const std::string& displayName, const std::string& uninstallString) {
  const std::string key = UninstallKey + keyName;
  registry.WriteText(key, "DisplayName", displayName);
  registry.WriteText(key, "UninstallString", uninstallString);
}

bool EraseUninstallKey(TStoredTextList& registry, const std::string& keyName) {
  const std::string key = UninstallKey + keyName;
  bool erased = false;
  for (const std::string& name : registry.SectionNames()) {
    if (IsKeyOrSubkey(name, key)) {
      registry.EraseSection(name);
      erased = true;
    }
  }
  return erased;
}

void AddUninstallFolders(const std::string& keyName, const std::vector<std::string>& folders) {
  GuardDrop(ERR_SITE, [&] {
    const std::string path = ExistingRegistryFilePath(keyName);
    if (path.empty())
      RAISE_ERR("Failed to open key.", UninstallKey + keyName, "", ENOENT);
    const std::string key = UninstallKey + keyName;
    TStoredTextList registry;
    OpenRegistry(registry, path);
    if (!registry.HasSection(key))
      RAISE_ERR("Failed to open key.", key, "", ENOENT);
    std::vector<std::string> recorded = ReadFolders(registry, key);
    for (const std::string& folder : folders) {
      if (!folder.empty() && !HoldsLineBreak(folder) &&
          std::find(recorded.begin(), recorded.end(), folder) == recorded.end()) {
        recorded.push_back(folder);
      }
    }
    for (std::size_t i = 0; i < recorded.size(); ++i)
      registry.WriteText(key, CreatedFolderValue + std::to_string(i + 1), recorded[i]);
    SaveRegistry(registry);
  });
}

std::vector<std::string> GetUninstallFolders(const std::string& keyName) {
  // Declared outside the guard, so a dropped failure still returns an empty list.
  std::vector<std::string> folders;
  GuardDrop(ERR_SITE, [&] {
    const std::string path = ExistingRegistryFilePath(keyName);
    if (path.empty())
      return;
    TStoredTextList registry;
    OpenRegistry(registry, path);
    folders = ReadFolders(registry, UninstallKey + keyName);
  });
  return folders;
}

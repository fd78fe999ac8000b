#include "shell/UninstallRecord.h"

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

// The record file, read through a store that reports nothing: the callers drop every
// failure. A missing file is an empty record.
void OpenRecord(TStoredTextList& record, const std::string& path) {
  record.FileName = path;
  record.Quiet = true;
  if (!record.Load())
    RAISE_ERR("Failed to read registry file.", path, "", GetLastSystemError());
}

void SaveRecord(TStoredTextList& record) {
  if (!MakeDirectories(GetParentPath(record.FileName)) || !record.Save(false))
    RAISE_ERR("Failed to write registry file.", record.FileName, "", GetLastSystemError());
}

bool IsKeyOrSubkey(const std::string& name, const std::string& key) {
  if (name.size() < key.size() || !SameText(std::string_view(name).substr(0, key.size()), key))
    return false;
  return name.size() == key.size() || name[key.size()] == '\\';
}

std::vector<std::string> ReadFolders(TStoredTextList& record, const std::string& key) {
  std::vector<std::string> folders;
  for (int n = 1;; ++n) {
    std::string folder;
    record.ReadText(key, CreatedFolderValue + std::to_string(n), MaxFolderLength, folder, false);
    if (folder.empty())
      return folders;
    folders.push_back(folder);
  }
}

// The record's file when there is one to read a key from, or "" when there is none.
std::string ExistingRecordPath(const std::string& keyName) {
  const std::string path = GetUninstallRecordPath();
  return path.empty() || keyName.empty() || !PathExists(path) ? std::string() : path;
}

}  // namespace

std::string GetUninstallRecordPath() {
  const std::string data = GetDataHomePath();
  return data.empty() ? data : data + "/registry/HKEY_LOCAL_MACHINE.ini";
}

void SetUninstallRecord(const std::string& keyName, const std::string& displayName,
                        const std::string& uninstallString) {
  GuardDrop(ERR_SITE, [&] {
    const std::string path = GetUninstallRecordPath();
    const std::string key = UninstallKey + keyName;
    if (path.empty() || keyName.empty() || HoldsLineBreak(key) || HoldsLineBreak(displayName) ||
        HoldsLineBreak(uninstallString)) {
      RAISE_ERR("Failed to open key.", key, "", EINVAL);
    }
    TStoredTextList record;
    OpenRecord(record, path);
    WriteUninstallEntry(record, keyName, displayName, uninstallString);
    SaveRecord(record);
  });
}

void DeleteUninstallRecord(const std::string& keyName) {
  GuardDrop(ERR_SITE, [&] {
    const std::string path = ExistingRecordPath(keyName);
    if (path.empty())
      return;
    TStoredTextList record;
    OpenRecord(record, path);
    if (!EraseUninstallKey(record, keyName))
      return;
    // The file goes with the last record in it; a save would leave it empty.
    if (record.SectionNames().empty() && RemoveFile(path))
      return;
    SaveRecord(record);
  });
}

void WriteUninstallEntry(TStoredTextList& record, const std::string& keyName,
                         const std::string& displayName, const std::string& uninstallString) {
  const std::string key = UninstallKey + keyName;
  record.WriteText(key, "DisplayName", displayName);
  record.WriteText(key, "UninstallString", uninstallString);
}

bool EraseUninstallKey(TStoredTextList& record, const std::string& keyName) {
  const std::string key = UninstallKey + keyName;
  bool erased = false;
  for (const std::string& name : record.SectionNames()) {
    if (IsKeyOrSubkey(name, key)) {
      record.EraseSection(name);
      erased = true;
    }
  }
  return erased;
}

void AddUninstallFolders(const std::string& keyName, const std::vector<std::string>& folders) {
  GuardDrop(ERR_SITE, [&] {
    const std::string path = ExistingRecordPath(keyName);
    if (path.empty())
      RAISE_ERR("Failed to open key.", UninstallKey + keyName, "", ENOENT);
    const std::string key = UninstallKey + keyName;
    TStoredTextList record;
    OpenRecord(record, path);
    if (!record.HasSection(key))
      RAISE_ERR("Failed to open key.", key, "", ENOENT);
    std::vector<std::string> recorded = ReadFolders(record, key);
    for (const std::string& folder : folders) {
      if (!folder.empty() && !HoldsLineBreak(folder) &&
          std::find(recorded.begin(), recorded.end(), folder) == recorded.end()) {
        recorded.push_back(folder);
      }
    }
    for (std::size_t i = 0; i < recorded.size(); ++i)
      record.WriteText(key, CreatedFolderValue + std::to_string(i + 1), recorded[i]);
    SaveRecord(record);
  });
}

std::vector<std::string> GetUninstallFolders(const std::string& keyName) {
  std::vector<std::string> folders;
  GuardDrop(ERR_SITE, [&] {
    const std::string path = ExistingRecordPath(keyName);
    if (path.empty())
      return;
    TStoredTextList record;
    OpenRecord(record, path);
    folders = ReadFolders(record, UninstallKey + keyName);
  });
  return folders;
}

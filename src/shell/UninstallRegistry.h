// The entry under which the installed game is listed for removal. It lives in the registry
// file, a store-format file with one section per key and one "Name=Value" line per value.
#pragma once

#include <string>
#include <vector>

class TStoredTextList;

// The registry file of the local-machine root.
std::string GetRegistryFilePath();
// Writes "DisplayName" and "UninstallString" under the uninstall key keyName, creating it.
// Failures are dropped: the entry is then not written, and nothing is shown.
void SetUninstallRegistry(const std::string& keyName, const std::string& displayName,
                          const std::string& uninstallString);
// Removes the uninstall key keyName with its subkeys. Failures are dropped.
void DeleteUninstallerRegistry(const std::string& keyName);

// The edits of the two above on a registry already read into memory; the callers save it.
void WriteUninstallEntry(TStoredTextList& registry, const std::string& keyName,
                         const std::string& displayName, const std::string& uninstallString);
// True when there was such a key to remove.
bool EraseUninstallKey(TStoredTextList& registry, const std::string& keyName);

// Records under the existing uninstall key keyName the folders an install made, so that the
// uninstall can take them away again once they are empty. Folders recorded by an earlier
// install stay recorded. Failures are dropped.
void AddUninstallFolders(const std::string& keyName, const std::vector<std::string>& folders);
// The folders recorded under the uninstall key keyName, in the order recorded; none when the
// record cannot be read.
std::vector<std::string> GetUninstallFolders(const std::string& keyName);

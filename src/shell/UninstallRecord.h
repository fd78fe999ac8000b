// The uninstall record: the entry under which the installed game is listed for removal. It is
// a store-format file with one section per key and one "Name=Value" line per value.
#pragma once

#include <string>
#include <vector>

class TStoredTextList;

// The record's file. It keeps the name "registry/HKEY_LOCAL_MACHINE.ini" and its key paths,
// since records written by every earlier version are found there and must still be removed.
std::string GetUninstallRecordPath();
// Writes "DisplayName" and "UninstallString" under the uninstall key keyName, creating it.
// Failures are dropped: the entry is then not written, and nothing is shown.
void SetUninstallRecord(const std::string& keyName, const std::string& displayName,
                        const std::string& uninstallString);
// Removes the uninstall key keyName with its subkeys. Failures are dropped.
void DeleteUninstallRecord(const std::string& keyName);

// The edits of the two above on a record already read into memory; the callers save it.
void WriteUninstallEntry(TStoredTextList& record, const std::string& keyName,
                         const std::string& displayName, const std::string& uninstallString);
// True when there was such a key to remove.
bool EraseUninstallKey(TStoredTextList& record, const std::string& keyName);

// Records under the existing uninstall key keyName the folders an install made, so that the
// uninstall can take them away again once they are empty. Folders recorded by an earlier
// install stay recorded. Failures are dropped.
void AddUninstallFolders(const std::string& keyName, const std::vector<std::string>& folders);
// The folders recorded under the uninstall key keyName, in the order recorded; none when the
// record cannot be read.
std::vector<std::string> GetUninstallFolders(const std::string& keyName);

// A folder of entries as a submenu of the desktop's applications menu: a directory entry that
// names the folder and gives its icon, and a merge file that puts the submenu into the menu
// with the folder's entries in it.
#pragma once

#include <string>
#include <vector>

// $XDG_DATA_HOME/desktop-directories/NAME.directory
std::string GetMenuDirectoryPath(const std::string& menuName);
// $XDG_CONFIG_HOME/menus/applications-merged/NAME.menu
std::string GetMenuMergePath(const std::string& menuName);

// Makes the submenu menuName of the entries in the folder of the same name in the programs
// folder, given by their file names, replacing an earlier one. Raises when a file cannot be
// written; the folders they go in are made first.
void MakeMenuFolder(const std::string& menuName, const std::vector<std::string>& entryFiles,
                    const std::string& iconPath);
// Removes both files again; one that is gone already is no error.
void DeleteMenuFolder(const std::string& menuName);

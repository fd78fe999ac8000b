// Where the game keeps its files, and which names it accepts for them.
#pragma once

#include <string>
#include <string_view>

inline constexpr const char* DefaultDictionaryName = "English.cvd";
inline constexpr const char* GameFileExtension = ".cvg";

// The folders beside the program, each with its final delimiter.
std::string DictionariesDirectory();
std::string GamesDirectory();
std::string OptionsFilePath();

// A dictionary is always looked for in the dictionaries folder, by file name.
std::string DictionaryPath(const std::string& name);

// A name that stays inside its folder: not empty, no delimiter, not "." or "..", no NUL.
// Names read from game, options and dictionary files must pass before they become paths.
bool IsPlainFileName(std::string_view name);

// The extension from the last "." of the path's last component, the dot included; empty
// when there is none.
std::string GetPathExtension(const std::string& path);
// The name without its last extension.
std::string RemovePathExtension(const std::string& name);
bool IsGameFileName(const std::string& extension);

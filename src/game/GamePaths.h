// Where the game keeps its files, and which names it accepts for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Translate.h"

inline constexpr const char* DefaultDictionaryName = "English.cvd";
inline constexpr const char* GameFileExtension = ".cvg";

// The file an install for every user leaves beside the executable. With it the program's
// folder belongs to the system and is never written: each player's files go to the player's
// own XDG folders instead. Without it (the game folder, a per-user install) they all lie
// beside the program, as ever.
inline constexpr const char* SystemInstallMarker = "Corvelline.system";
bool IsSystemInstall();

// The shipped dictionaries, beside the program; with its final delimiter.
std::string DictionariesDirectory();
// Where the player's games go: beside the program, or $XDG_DATA_HOME/corvelline/CorvellineGames/
// in a system install. With its final delimiter.
std::string GamesDirectory();
// Where the player's words lists go, with the words added to them, and the player's own
// dictionaries: the dictionaries folder itself, or $XDG_DATA_HOME/corvelline/
// CorvellineDictionaries/ in a system install. With its final delimiter.
std::string PlayerDictionariesDirectory();
// Beside the program, or in $XDG_CONFIG_HOME/corvelline/ in a system install.
std::string OptionsFilePath();
// The same places once IsSystemInstall has been asked: a caller that needs several of them
// looks for the marker once.
std::string GamesDirectory(bool systemInstall);
std::string PlayerDictionariesDirectory(bool systemInstall);
std::string OptionsFilePath(bool systemInstall);
// The best scores and statistics: beside the games folder, in the program's folder, or in
// $XDG_DATA_HOME/corvelline/ in a system install.
std::string BestScoresFilePath();
// "Errors.log" beside the program, or in $XDG_STATE_HOME/corvelline/ in a system install.
std::string ErrorLogPath();
// The folders start-up makes when they are missing, each folder after the one that holds it.
std::vector<std::string> GameFolders();

// A dictionary is always looked for by file name: in the player's dictionaries folder first,
// where the player may keep dictionaries of their own, then among the shipped ones.
std::string DictionaryPath(const std::string& name);
// DictionaryPath when something is there; nothing when neither folder has the name.
std::optional<std::string> ExistingDictionaryPath(const std::string& name, bool systemInstall);

// The dictionary a first start takes: the one in the player's language when the game ships
// it among its dictionaries, "British English.cvd" for English in Great Britain, and
// DefaultDictionaryName for every other language or when that file is not there.
std::string DefaultDictionaryFor(const TPlayerLocale& locale);

// A name that stays inside its folder: not empty, no delimiter, not "." or "..", no NUL.
// Names read from game, options and dictionary files must pass before they become paths.
bool IsPlainFileName(std::string_view name);

// The extension from the last "." of the path's last component, the dot included; empty
// when there is none.
std::string GetPathExtension(const std::string& path);
// The name without its last extension.
std::string RemovePathExtension(const std::string& name);
bool IsGameFileName(const std::string& extension);

#include "game/GamePaths.h"

#include <algorithm>

#include "foundation/File.h"
#include "foundation/Path.h"
#include "foundation/Program.h"
#include "foundation/Text.h"

namespace {

constexpr const char* DictionariesFolderName = "CorvellineDictionaries/";
constexpr const char* GamesFolderName = "CorvellineGames/";

// The game's folder inside one of the player's XDG base folders, with its final delimiter.
std::string PlayerFolder(const char* variable, const char* underHome) {
  return GetXdgHomePath(variable, underHome) + "/corvelline/";
}

std::string PlayerConfigFolder() {
  return PlayerFolder("XDG_CONFIG_HOME", ".config");
}

std::string PlayerDataFolder() {
  return PlayerFolder("XDG_DATA_HOME", ".local/share");
}

std::string PlayerStateFolder() {
  return PlayerFolder("XDG_STATE_HOME", ".local/state");
}

std::string WithoutFinalDelimiter(std::string path) {
  while (path.size() > 1 && path.back() == '/')
    path.pop_back();
  return path;
}

// folder and the folders above it that are missing and not listed yet, the outermost first.
void AddMissingFolders(const std::string& folder, std::vector<std::string>& folders) {
  std::vector<std::string> missing;
  for (std::string path = WithoutFinalDelimiter(folder); path.size() > 1 && !PathExists(path);
       path = WithoutFinalDelimiter(GetParentPath(path))) {
    const std::string listed = PathWithDelimiter(path);
    if (std::find(folders.begin(), folders.end(), listed) != folders.end())
      break;
    missing.push_back(listed);
  }
  folders.insert(folders.end(), missing.rbegin(), missing.rend());
}

}  // namespace

bool IsSystemInstall() {
  return PathExists(GetProgramPath() + SystemInstallMarker);
}

std::string DictionariesDirectory() {
  return GetProgramPath() + DictionariesFolderName;
}

std::string DefaultDictionaryFor(const TPlayerLocale& locale) {
  struct TLanguageDictionary {
    std::string_view Language;
    std::string_view Territory;  // empty: any
    const char* Name;
  };
  static constexpr TLanguageDictionary Dictionaries[] = {
      {"fr", "", "French.cvd"},
      {"de", "", "German.cvd"},
      {"es", "", "Spanish.cvd"},
      {"it", "", "Italian.cvd"},
      {"nl", "", "Dutch.cvd"},
      {"pt", "", "Portuguese.cvd"},
      {"en", "GB", "British English.cvd"},
  };
  for (const TLanguageDictionary& dictionary : Dictionaries) {
    if (locale.Language != dictionary.Language ||
        (!dictionary.Territory.empty() && locale.Territory != dictionary.Territory))
      continue;
    if (PathExists(PathWithDelimiter(DictionariesDirectory()) + dictionary.Name))
      return dictionary.Name;
    break;
  }
  return DefaultDictionaryName;
}

std::string GamesDirectory() {
  return GamesDirectory(IsSystemInstall());
}

std::string GamesDirectory(bool systemInstall) {
  return (systemInstall ? PlayerDataFolder() : GetProgramPath()) + GamesFolderName;
}

std::string PlayerDictionariesDirectory() {
  return PlayerDictionariesDirectory(IsSystemInstall());
}

std::string PlayerDictionariesDirectory(bool systemInstall) {
  return systemInstall ? PlayerDataFolder() + DictionariesFolderName : DictionariesDirectory();
}

std::string OptionsFilePath() {
  return OptionsFilePath(IsSystemInstall());
}

std::string OptionsFilePath(bool systemInstall) {
  return (systemInstall ? PlayerConfigFolder() : GetProgramPath()) + "Corvelline.ini";
}

std::string BestScoresFilePath() {
  return (IsSystemInstall() ? PlayerDataFolder() : GetProgramPath()) + "CorvellineScores.ini";
}

std::string ErrorLogPath() {
  return (IsSystemInstall() ? PlayerStateFolder() : GetProgramPath()) + "Errors.log";
}

std::vector<std::string> GameFolders() {
  if (!IsSystemInstall())
    return {DictionariesDirectory(), GamesDirectory()};
  // The player's folders may not exist at all yet, not even ~/.config on a fresh account.
  std::vector<std::string> folders;
  AddMissingFolders(PlayerConfigFolder(), folders);
  AddMissingFolders(PlayerDictionariesDirectory(), folders);
  AddMissingFolders(GamesDirectory(), folders);
  return folders;
}

std::string DictionaryPath(const std::string& name) {
  // Outside a system install the player's folder is the shipped one, so there is one place.
  if (IsSystemInstall()) {
    std::string own = PathWithDelimiter(PlayerDictionariesDirectory(true)) + name;
    if (PathExists(own))
      return own;
  }
  return PathWithDelimiter(DictionariesDirectory()) + name;
}

std::optional<std::string> ExistingDictionaryPath(const std::string& name, bool systemInstall) {
  std::string own = PathWithDelimiter(PlayerDictionariesDirectory(systemInstall)) + name;
  if (PathExists(own))
    return own;
  // Outside a system install the player's folder is the shipped one: it was just looked in.
  if (!systemInstall)
    return std::nullopt;
  std::string shipped = PathWithDelimiter(DictionariesDirectory()) + name;
  if (PathExists(shipped))
    return shipped;
  return std::nullopt;
}

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::string GetPathExtension(const std::string& path) {
  const std::size_t dot = path.find_last_of("./");
  if (dot == std::string::npos || path[dot] != '.')
    return {};
  return path.substr(dot);
}

std::string RemovePathExtension(const std::string& name) {
  return name.substr(0, name.size() - GetPathExtension(name).size());
}

bool IsGameFileName(const std::string& extension) {
  return SameText(extension, GameFileExtension);
}

#include "game/GamePaths.h"

#include "foundation/Path.h"
#include "foundation/Program.h"
#include "foundation/Text.h"

std::string DictionariesDirectory() {
  return GetProgramPath() + "CorvellineDictionaries/";
}

std::string GamesDirectory() {
  return GetProgramPath() + "CorvellineGames/";
}

std::string OptionsFilePath() {
  return GetProgramPath() + "Corvelline.ini";
}

std::string DictionaryPath(const std::string& name) {
  return PathWithDelimiter(DictionariesDirectory()) + name;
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

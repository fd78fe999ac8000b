/*
 * Gives one test its own HOME and XDG folders inside a new temporary folder, then puts the
 * environment back. Each change passes through SetVariable, which notes the value found before the
 * first change, so the destructor can undo them all from Saved and only then delete the folder.
 * The two free functions write and read whole files in binary mode, so line ends stay exactly as
 * given.
 */
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::optional<std::string> CurrentValue(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr)
    return std::nullopt;
  return std::string(value);
}

void Apply(const std::string& name, const std::optional<std::string>& value) {
  if (value) {
    ::setenv(name.c_str(), value->c_str(), 1);
  } else {
    ::unsetenv(name.c_str());
  }
}

}  // namespace

TTempHome::TTempHome() {
  std::string pattern = (std::filesystem::temp_directory_path() / "corvelline-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so pattern holds the real folder name only after this
  // call.
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("no temporary folder");
  RootPath = pattern;
  for (const char* folder : {"home", "home/.config", "home/.local/share", "run"}) {
    std::filesystem::create_directories(Path(folder));
  }
  std::filesystem::permissions(Path("run"), std::filesystem::perms::owner_all);
  SetVariable("HOME", Home());
  SetVariable("XDG_CONFIG_HOME", Home() + "/.config");
  SetVariable("XDG_DATA_HOME", Home() + "/.local/share");
  SetVariable("XDG_CACHE_HOME", Home() + "/.cache");
  SetVariable("XDG_STATE_HOME", Home() + "/.local/state");
  SetVariable("XDG_RUNTIME_DIR", Path("run"));
}

TTempHome::~TTempHome() {
  for (const auto& [name, value] : Saved)
    Apply(name, value);
  // With an error code, a folder that cannot be removed does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(RootPath, ignored);
}

void TTempHome::SetVariable(const std::string& name, const std::optional<std::string>& value) {
  // try_emplace leaves an existing entry alone: setting HOME a second time still restores the
  // value from before the first.
  Saved.try_emplace(name, CurrentValue(name));
  Apply(name, value);
}

void WriteTextFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  if (!file)
    ADD_FAILURE() << "cannot write " << path;
}

std::string ReadTextFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

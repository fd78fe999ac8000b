// The locale's variables as a player's desktop sets them for one test, and the test's own back
// afterwards: LANGUAGE, LC_ALL, LC_MESSAGES and LANG are all cleared, then the given ones set.
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TLocaleVariables {
 public:
  explicit TLocaleVariables(std::initializer_list<std::pair<const char*, const char*>> set) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(name);
      Saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
    for (const auto& [name, value] : set)
      ::setenv(name, value, 1);
  }
  ~TLocaleVariables() {
    for (const auto& [name, value] : Saved) {
      if (value)
        ::setenv(name, value->c_str(), 1);
      else
        ::unsetenv(name);
    }
  }
  TLocaleVariables(const TLocaleVariables&) = delete;
  TLocaleVariables& operator=(const TLocaleVariables&) = delete;

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> Saved;
};

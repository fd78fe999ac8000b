// A private home folder for one test: HOME and the XDG folders point into a fresh temporary
// folder, which is removed again with everything in it.
#pragma once

#include <map>
#include <optional>
#include <string>

class TTempHome final {
 public:
  TTempHome();
  ~TTempHome();
  TTempHome(const TTempHome&) = delete;
  TTempHome& operator=(const TTempHome&) = delete;

  // The temporary folder itself, without a trailing delimiter; HOME is Root + "/home".
  const std::string& Root() const { return RootPath; }
  std::string Home() const { return RootPath + "/home"; }
  // Root joined with a relative path.
  std::string Path(const std::string& relative) const { return RootPath + "/" + relative; }

  // Sets (or with nothing, unsets) a variable until the end of the test.
  void SetVariable(const std::string& name, const std::optional<std::string>& value);

 private:
  std::string RootPath;
  std::map<std::string, std::optional<std::string>> Saved;
};

// Small file helpers for tests.
void WriteTextFile(const std::string& path, const std::string& text);
std::string ReadTextFile(const std::string& path);

// Any bytes as the uninstall record: writing the game's entry and taking it away again never
// crashes, and each does what it says whatever else the file holds.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/StoredTextList.h"
#include "shell/UninstallRegistry.h"

namespace {

const std::string Key = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Corvelline";

// The data folder the record lives in, in memory where the machine has it.
const std::string& RecordPath() {
  static const std::string path = [] {
    std::string pattern = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    pattern += "/uninstall-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
      std::abort();
    ::setenv("XDG_DATA_HOME", pattern.c_str(), 1);
    static const std::string folder = pattern;
    std::atexit([] { std::filesystem::remove_all(folder); });
    std::filesystem::create_directories(pattern + "/registry");
    return GetRegistryFilePath();
  }();
  return path;
}

std::string ValueOf(const std::string& name) {
  TStoredTextList record(RecordPath());
  record.Quiet = true;
  std::string value = "absent";
  record.OnLoad = [&](TStoredTextList& s) { s.ReadText(Key, name, 1000, value, true); };
  record.Load();
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = RecordPath();
  if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  SetUninstallRegistry("Corvelline", "Corvelline", "/games/Corvelline /Uninstall");
  if (ValueOf("DisplayName") != "Corvelline" ||
      ValueOf("UninstallString") != "/games/Corvelline /Uninstall") {
    __builtin_trap();
  }
  DeleteUninstallerRegistry("Corvelline");
  if (ValueOf("DisplayName") != "absent")
    __builtin_trap();
  return 0;
}

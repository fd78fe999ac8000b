#include "FuzzFolder.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "foundation/Program.h"

namespace {

// Never destroyed, so the clean-up at exit can still read it.
const std::string* MakeFuzzFolder() {
  // In memory where the machine has it: a run writes its input millions of times.
  const std::filesystem::path base = ::access("/dev/shm", W_OK) == 0
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
  std::string pattern = (base / "corvelline-fuzz-XXXXXX").string();
  const auto* root = new std::string(::mkdtemp(pattern.data()));
  std::filesystem::create_directories(*root + "/CorvellineDictionaries");
  std::filesystem::create_directories(*root + "/CorvellineGames");
  SetProgramFileName(*root + "/Corvelline");
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(FuzzFolder(), ignored);
  });
  return root;
}

}  // namespace

const std::string& FuzzFolder() {
  static const std::string* const folder = MakeFuzzFolder();
  return *folder;
}

void WriteFuzzFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

#include "FuzzFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "foundation/Program.h"

const std::string& FuzzFolder() {
  static const std::string folder = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "corvelline-fuzz-XXXXXX").string();
    std::string root = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(root + "/CorvellineDictionaries");
    std::filesystem::create_directories(root + "/CorvellineGames");
    SetProgramFileName(root + "/Corvelline");
    return root;
  }();
  return folder;
}

void WriteFuzzFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

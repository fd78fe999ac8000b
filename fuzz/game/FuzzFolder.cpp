#include "FuzzFolder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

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
  // Rewritten in place, so that every name linked to the file sees the new bytes.
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0)
    std::abort();
  while (size > 0) {
    const ssize_t written = ::write(file, data, size);
    if (written <= 0)
      std::abort();
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  ::close(file);
}

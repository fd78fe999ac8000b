// Writes the name it was started under, its working folder and its arguments, each ended by
// a NUL, to the file that CORVELLINE_ARGV_RECORD names. The file appears whole or not at all.
// Then, as the desktop's opener would for a document it has no program for, it refuses with
// exit status 3 when its last argument ends in CORVELLINE_ARGV_REFUSE; before that it waits
// until the file CORVELLINE_ARGV_HOLD names exists, so tests can look at the game meanwhile.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

int Refusal(int argc, char** argv) {
  const char* refuse = std::getenv("CORVELLINE_ARGV_REFUSE");
  if (refuse == nullptr || argc < 2 || !EndsWith(argv[argc - 1], refuse))
    return 0;
  if (const char* hold = std::getenv("CORVELLINE_ARGV_HOLD")) {
    for (int i = 0; i < 3000 && !std::filesystem::exists(hold); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return 3;
}

}  // namespace

int main(int argc, char** argv) {
  const char* record = std::getenv("CORVELLINE_ARGV_RECORD");
  if (record == nullptr || argc < 1)
    return 2;
  std::string text = std::filesystem::path(argv[0]).filename().string() + '\0';
  text += std::filesystem::current_path().string() + '\0';
  for (int i = 1; i < argc; ++i)
    text += std::string(argv[i]) + '\0';
  const std::string partial = std::string(record) + ".part" + std::to_string(::getpid());
  std::FILE* file = std::fopen(partial.c_str(), "wb");
  if (file == nullptr)
    return 3;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (std::fclose(file) != 0 || !written)
    return 4;
  if (std::rename(partial.c_str(), record) != 0)
    return 5;
  return Refusal(argc, argv);
}

// Writes the name it was started under, its working folder and its arguments, each ended by
// a NUL, to the file that CORVELLINE_ARGV_RECORD names. The file appears whole or not at all.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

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
  return std::rename(partial.c_str(), record) == 0 ? 0 : 5;
}

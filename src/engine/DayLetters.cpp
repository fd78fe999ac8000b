#include "engine/DayLetters.h"

#include <climits>
#include <cstdio>

#include "foundation/MyMath.h"

namespace {

// FNV-1a over the bytes: the date and the dictionary choose the sequence.
std::uint64_t HashBytes(std::uint64_t hash, std::string_view bytes) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3u;
  }
  return hash;
}

// SplitMix64's finishing steps: every bit of the input stirs every bit of the output.
std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

}  // namespace

std::string DayText(int year, int month, int day) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

int DayRandom(std::string_view date, std::string_view dictionary, int n) {
  std::uint64_t seed = HashBytes(0xCBF29CE484222325u, date);
  // A separator, so that no date and name run together into another pair's bytes.
  seed = HashBytes(seed, std::string_view("\n", 1));
  seed = HashBytes(seed, dictionary);
  const std::uint64_t step = static_cast<std::uint64_t>(static_cast<std::uint32_t>(n));
  return static_cast<int>(Mix(seed + 0x9E3779B97F4A7C15u * (step + 1)) >> 33);
}

int DrawDayLetterIndex(TDayLetters& day, std::span<const int> weights) {
  const int random = DayRandom(day.Date, day.Dictionary, day.Drawn);
  if (day.Drawn < INT_MAX)
    ++day.Drawn;
  return GetWeightedIndex(weights, random);
}

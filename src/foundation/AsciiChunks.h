// Eight bytes of text at a time in one 64-bit word: A to Z lowered and bytes beyond ASCII
// found without a test per byte.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace ascii_chunks {

static_assert(std::endian::native == std::endian::little, "chunks are read low byte first");

constexpr std::uint64_t Ones = 0x0101010101010101u;
constexpr std::uint64_t Highs = 0x8080808080808080u;

// Each byte from A to Z gains the lower-case bit. Precondition: no byte has its high bit set,
// so the additions never carry from one byte into the next.
inline std::uint64_t LowerAscii(std::uint64_t chunk) {
  const std::uint64_t atLeastA = chunk + (0x80 - 'A') * Ones;
  const std::uint64_t aboveZ = chunk + (0x80 - 'Z' - 1) * Ones;
  return chunk | ((atLeastA & ~aboveZ & Highs) >> 2);
}

inline std::uint64_t Load8(const char* p) {
  std::uint64_t chunk;
  std::memcpy(&chunk, p, sizeof chunk);
  return chunk;
}

inline std::uint64_t Load4(const char* p) {
  std::uint32_t chunk;
  std::memcpy(&chunk, p, sizeof chunk);
  return chunk;
}

// The first n bytes (n <= 8) of p, zero above, without reading past them: two overlapping
// reads put the shared bytes in the same places.
inline std::uint64_t LoadShort(const char* p, std::size_t n) {
  if (n >= 4)
    return Load4(p) | (Load4(p + n - 4) << (8 * (n - 4)));
  if (n == 0)
    return 0;
  const auto byte = [p](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
  return byte(0) | (byte(n / 2) << (8 * (n / 2))) | (byte(n - 1) << (8 * (n - 1)));
}

// The low n bytes of a chunk, n <= 8; the shift is split in two so that n == 8 needs no test.
inline std::uint64_t LowBytes(std::uint64_t chunk, std::size_t n) {
  return chunk & (((std::uint64_t{1} << (4 * n)) << (4 * n)) - 1);
}

// How many bytes of the chunk's first n come before the first one beyond ASCII.
inline std::size_t AsciiBytes(std::uint64_t chunk, std::size_t n) {
  const std::uint64_t high = LowBytes(chunk, n) & Highs;
  return high == 0 ? n : static_cast<std::size_t>(std::countr_zero(high)) / 8;
}

inline bool IsAscii(std::string_view text) {
  const char* p = text.data();
  std::size_t n = text.size();
  std::uint64_t seen = 0;
  for (; n >= 8; n -= 8, p += 8)
    seen |= Load8(p);
  return ((seen | LoadShort(p, n)) & Highs) == 0;
}

}  // namespace ascii_chunks

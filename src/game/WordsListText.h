// The words-list file: plain text, one entry per line, every line kept as it stands.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace words_list_lines {

struct TLineEnds {
  std::uint64_t Cr = 0;
  std::uint64_t Lf = 0;
};

// Bit i of Cr and Lf tells whether p[i] is a CR or an LF, for 64 bytes.
inline TLineEnds LineEndsIn64(const char* p) {
  TLineEnds ends;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (int i = 0; i < 4; ++i) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
    const auto bits = [](__m128i equal) {
      return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(equal))};
    };
    ends.Cr |= bits(_mm_cmpeq_epi8(bytes, cr)) << (16 * i);
    ends.Lf |= bits(_mm_cmpeq_epi8(bytes, lf)) << (16 * i);
  }
#else
  for (int i = 0; i < 64; ++i) {
    ends.Cr |= std::uint64_t{p[i] == '\r'} << i;
    ends.Lf |= std::uint64_t{p[i] == '\n'} << i;
  }
#endif
  return ends;
}

// std::popcount, without the library call it becomes where the processor may lack the
// instruction.
inline int CountBits(std::uint64_t bits) {
  bits -= (bits >> 1) & 0x5555555555555555u;
  bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
  bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<int>((bits * 0x0101010101010101u) >> 56);
}

// A NUL byte ends the text.
inline std::string_view BeforeNul(std::string_view text) {
  if (text.empty())
    return text;
  const void* nul = std::memchr(text.data(), '\0', text.size());
  if (!nul)
    return text;
  return text.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - text.data()));
}

// The bytes that end a line: CR, and LF but for one right after a CR, which belongs to it.
// Lists run to hundreds of thousands of short lines, so they are found 64 bytes at a time and
// handed on as bits, onBlock(offset, ends) with bit i for the byte at offset + i.
template <class TOnBlock>
void ForEachLineEndBlock(std::string_view text, TOnBlock&& onBlock) {
  const char* const bytes = text.data();
  const std::size_t size = text.size();
  std::size_t block = 0;
  std::uint64_t crBefore = 0;
  for (; size - block >= 64; block += 64) {
    const auto [cr, lf] = LineEndsIn64(bytes + block);
    const std::uint64_t lfAfterCr = lf & ((cr << 1) | crBefore);
    crBefore = cr >> 63;
    onBlock(block, cr | (lf & ~lfAfterCr));
  }
  std::uint64_t ends = 0;
  for (std::size_t at = block; at < size; ++at) {
    const char c = bytes[at];
    if (c == '\r' || (c == '\n' && (at == 0 || bytes[at - 1] != '\r')))
      ends |= std::uint64_t{1} << (at - block);
  }
  onBlock(block, ends);
}

}  // namespace words_list_lines

// Lines end at CR LF, CR or LF, and a NUL byte ends the text. Empty lines are entries too;
// a last line without a line end still counts, and an empty text has no lines.
template <class TOnLine>
void ForEachWordsListLine(std::string_view text, TOnLine&& onLine) {
  text = words_list_lines::BeforeNul(text);
  const char* const bytes = text.data();
  const std::size_t size = text.size();
  std::size_t start = 0;
  words_list_lines::ForEachLineEndBlock(text, [&](std::size_t block, std::uint64_t ends) {
    for (; ends != 0; ends &= ends - 1) {
      const std::size_t at = block + static_cast<std::size_t>(std::countr_zero(ends));
      onLine(std::string_view(bytes + start, at - start));
      const bool crLf = bytes[at] == '\r' && at + 1 < size && bytes[at + 1] == '\n';
      start = at + 1 + crLf;
    }
  });
  if (start != size)
    onLine(std::string_view(bytes + start, size - start));
}

// How many lines ForEachWordsListLine finds, at a fraction of its cost.
inline std::size_t CountWordsListLines(std::string_view text) {
  text = words_list_lines::BeforeNul(text);
  std::size_t count = 0;
  words_list_lines::ForEachLineEndBlock(text, [&](std::size_t, std::uint64_t ends) {
    count += static_cast<std::size_t>(words_list_lines::CountBits(ends));
  });
  const bool lastLineEnded = !text.empty() && (text.back() == '\r' || text.back() == '\n');
  return count + (!text.empty() && !lastLineEnded);
}

// The lines of a words-list file, for TWordsList::AssignText.
struct TWordsListLines final {
  static std::size_t Count(std::string_view text) { return CountWordsListLines(text); }
  template <class TOnLine>
  static void ForEach(std::string_view text, TOnLine&& onLine) {
    ForEachWordsListLine(text, onLine);
  }
};

std::vector<std::string> SplitWordsListText(std::string_view text);

// Every entry followed by CR LF, the last one included.
template <class TEntries>
std::string WordsListText(const TEntries& entries) {
  std::size_t size = 0;
  for (const auto& entry : entries)
    size += std::string_view(entry).size() + 2;
  std::string text;
  text.reserve(size);
  for (const auto& entry : entries) {
    text += entry;
    text += "\r\n";
  }
  return text;
}

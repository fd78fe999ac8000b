#include "foundation/FoldedIndex.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <stdexcept>

#include "foundation/Text.h"

std::uint32_t folded_hash::HashBeyondAscii(std::string_view text) {
  // Names are short: most fold into a buffer on the stack.
  char folded[256];
  const std::ptrdiff_t length = FoldCaseInto(text, folded, sizeof folded);
  if (length < 0)
    return HashText<false>(FoldCase(text)).Result();
  return HashText<false>({folded, static_cast<std::size_t>(length)}).Result();
}

bool SameFolded(std::string_view first, std::string_view second) {
  using namespace folded_hash;
  if (first.size() != second.size()) {
    // ASCII folds byte for byte, so only letters beyond it can make such texts equal.
    return !(ascii_chunks::IsAscii(first) && ascii_chunks::IsAscii(second)) &&
           SameText(first, second);
  }
  const char* a = first.data();
  const char* b = second.data();
  for (std::size_t n = first.size(); n != 0;) {
    const std::size_t take = n < 8 ? n : 8;
    const std::uint64_t x = take == 8 ? Load8(a) : LoadShort(a, take);
    const std::uint64_t y = take == 8 ? Load8(b) : LoadShort(b, take);
    if (((x | y) & Highs) != 0)
      return SameText(first, second);
    // Up to here both fold byte for byte, so the folded texts differ right here.
    if (LowerAscii(x) != LowerAscii(y))
      return false;
    a += take;
    b += take;
    n -= take;
  }
  return true;
}

void TFoldedIndex::Clear() {
  // Only the slots of names are ever set, so an index without names is all zeros already.
  if (Count != 0)
    std::fill(Slots.begin(), Slots.end(), 0);
  Count = 0;
}

std::size_t TFoldedIndex::SlotsCountFor(std::size_t count) {
  std::size_t slotsCount = MinSlotsCount;
  while (count * 4 > slotsCount * 3)
    slotsCount *= 2;
  return slotsCount;
}

void TFoldedIndex::Resize(std::size_t slotsCount) {
  if (Slots.size() != slotsCount) {
    // The old table goes before the new one comes, so the two never take memory together.
    Slots = std::vector<std::uint32_t>();
    Slots.resize(slotsCount);
  }
  // Sequential positions up to three quarters of the size fit without widening.
  PositionBits = static_cast<unsigned>(std::countr_zero(slotsCount));
}

void TFoldedIndex::Place(std::uint32_t hash, std::uint32_t positionPlusOne) {
  const std::size_t mask = Slots.size() - 1;
  std::size_t i = hash & mask;
  while (Slots[i] != 0)
    i = (i + 1) & mask;
  Slots[i] = (hash & ~PositionMask()) | positionPlusOne;
}

// Fewer hash bits then stay in each slot. A slot keeps its place, as the table's size and so
// every probe's path stay the same.
void TFoldedIndex::WidenPositions(std::size_t positionsCount) {
  const auto bits = static_cast<unsigned>(std::bit_width(positionsCount));
  if (bits > 31)
    throw std::length_error("Too many names for one index.");
  const std::uint32_t oldMask = PositionMask();
  PositionBits = bits;
  const std::uint32_t high = ~PositionMask();
  for (std::uint32_t& slot : Slots) {
    if (slot != 0)
      slot = (slot & high) | (slot & oldMask);
  }
}

#include "foundation/FoldedIndex.h"

#include <algorithm>
#include <utility>

#include "foundation/Text.h"

namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::uint32_t folded_hash::HashBeyondAscii(std::string_view text) {
  return HashText<false>(FoldCase(text)).Result();
}

bool SameFolded(std::string_view first, std::string_view second) {
  using namespace folded_hash;
  if (first.size() != second.size()) {
    // ASCII folds byte for byte, so only letters beyond it can make such texts equal.
    return IsAscii(first) && IsAscii(second) ? false : SameText(first, second);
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
  Slots.clear();
  Count = 0;
}

void TFoldedIndex::Reserve(std::size_t count) {
  std::size_t slotsCount = std::max<std::size_t>(16, Slots.size());
  while (slotsCount < count * 2)
    slotsCount *= 2;
  if (slotsCount > Slots.size())
    Rehash(slotsCount);
}

void TFoldedIndex::Grow() {
  Rehash(std::max<std::size_t>(16, Slots.size() * 2));
}

void TFoldedIndex::Rehash(std::size_t slotsCount) {
  std::vector<TSlot> old = std::exchange(Slots, std::vector<TSlot>(slotsCount));
  const std::size_t mask = Slots.size() - 1;
  for (const TSlot& slot : old) {
    if (slot.Position == 0)
      continue;
    std::size_t i = slot.Hash & mask;
    while (Slots[i].Position != 0)
      i = (i + 1) & mask;
    Slots[i] = slot;
  }
}

#include "foundation/FoldedIndex.h"

#include <algorithm>
#include <utility>

#include "foundation/Text.h"

namespace {

bool IsAscii(char c) {
  return static_cast<unsigned char>(c) < 0x80;
}

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

}  // namespace

std::uint32_t folded_hash::HashBeyondAscii(std::string_view text) {
  return HashText<false>(FoldCase(text)).Result();
}

bool SameFolded(std::string_view first, std::string_view second) {
  const std::size_t common = std::min(first.size(), second.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (!IsAscii(first[i]) || !IsAscii(second[i]))
      return SameText(first, second);
    // Up to here both fold byte for byte, so the folded texts differ right here.
    if (LowerAscii(first[i]) != LowerAscii(second[i]))
      return false;
  }
  if (first.size() == second.size())
    return true;
  const std::string_view rest =
      first.size() > common ? first.substr(common) : second.substr(common);
  return std::all_of(rest.begin(), rest.end(), IsAscii) ? false : SameText(first, second);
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

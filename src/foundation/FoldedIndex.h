// Finds the first of many names without regard to case, in constant time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A hash of text as FoldCase folds it, and SameText, both without building the folded text
// for plain ASCII names.
std::uint32_t FoldedHash(std::string_view text);
bool SameFolded(std::string_view first, std::string_view second);

// Maps each name to the first position added under it, comparing names as SameText does. The
// index keeps no names: every call is handed nameAt(position), which gives the name at a
// position, so a position's name may change only in case.
class TFoldedIndex final {
 public:
  template <class TNameAt>
  std::optional<std::size_t> Find(std::string_view name, const TNameAt& nameAt) const {
    if (Slots.empty())
      return std::nullopt;
    const TSlot& slot = Slots[Probe(name, FoldedHash(name), nameAt)];
    if (slot.Position == 0)
      return std::nullopt;
    return slot.Position - 1;
  }

  // Records position for name unless an earlier position holds that name already.
  template <class TNameAt>
  void Add(std::string_view name, std::size_t position, const TNameAt& nameAt) {
    if ((Count + 1) * 2 > Slots.size())
      Grow();
    const std::uint32_t hash = FoldedHash(name);
    TSlot& slot = Slots[Probe(name, hash, nameAt)];
    if (slot.Position != 0)
      return;
    slot = {hash, static_cast<std::uint32_t>(position + 1)};
    ++Count;
  }

  void Clear();
  // Room for count names without growing on the way.
  void Reserve(std::size_t count);

 private:
  struct TSlot {
    std::uint32_t Hash = 0;
    std::uint32_t Position = 0;  // one past the position; 0 marks an empty slot
  };

  std::vector<TSlot> Slots;  // open addressing, a power of two, at most half full
  std::size_t Count = 0;

  // The slot that holds name, or the empty slot where it belongs.
  template <class TNameAt>
  std::size_t Probe(std::string_view name, std::uint32_t hash, const TNameAt& nameAt) const {
    const std::size_t mask = Slots.size() - 1;
    std::size_t i = hash & mask;
    while (Slots[i].Position != 0 &&
           (Slots[i].Hash != hash || !SameFolded(nameAt(Slots[i].Position - 1), name))) {
      i = (i + 1) & mask;
    }
    return i;
  }

  void Grow();
  void Rehash(std::size_t slotsCount);
};

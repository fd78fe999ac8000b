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
    Insert(name, FoldedHash(name), position, nameAt);
  }

  // Adds the positions 0 to count - 1 of an empty index, as Add would one by one. Each slot
  // is fetched from memory well before it is needed, so a long list indexes at the speed of
  // hashing rather than at the speed of one cache miss per name.
  template <class TNameAt>
  void AddAll(std::size_t count, const TNameAt& nameAt) {
    Reserve(Count + count);
    constexpr std::size_t Ahead = 16;
    std::uint32_t hashes[Ahead] = {};
    const auto prepare = [&](std::size_t position) {
      hashes[position % Ahead] = FoldedHash(nameAt(position));
      __builtin_prefetch(&Slots[hashes[position % Ahead] & (Slots.size() - 1)]);
    };
    for (std::size_t position = 0; position < count && position < Ahead; ++position)
      prepare(position);
    for (std::size_t position = 0; position < count; ++position) {
      const std::uint32_t hash = hashes[position % Ahead];
      if (position + Ahead < count)
        prepare(position + Ahead);
      Insert(nameAt(position), hash, position, nameAt);
    }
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

  // Precondition: there is a free slot.
  template <class TNameAt>
  void Insert(std::string_view name, std::uint32_t hash, std::size_t position,
              const TNameAt& nameAt) {
    TSlot& slot = Slots[Probe(name, hash, nameAt)];
    if (slot.Position != 0)
      return;
    slot = {hash, static_cast<std::uint32_t>(position + 1)};
    ++Count;
  }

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

// Finds the first of many names without regard to case, in constant time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/AsciiChunks.h"

namespace folded_hash {

using ascii_chunks::Highs;
using ascii_chunks::Load8;
using ascii_chunks::LoadShort;
using ascii_chunks::LowBytes;
using ascii_chunks::LowerAscii;

constexpr std::uint64_t Seed = 0x9E3779B97F4A7C15u;
constexpr std::uint64_t Spread = 0xE7037ED1A0B428DBu;

// The high and low halves of the full product, so every input bit reaches every output bit.
inline std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
  const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
  return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

// A text is hashed in blocks of sixteen bytes, the last one padded with zeros, and its length.
struct TBlock {
  std::uint64_t Low = 0;
  std::uint64_t High = 0;
};

template <bool FoldAscii>
class THasher {
 public:
  explicit THasher(std::size_t size) : Hash(Seed ^ size) {}

  void Take(TBlock block) {
    Seen |= block.Low | block.High;
    if constexpr (FoldAscii) {
      block.Low = LowerAscii(block.Low);
      block.High = LowerAscii(block.High);
    }
    Hash = Mix(block.Low ^ Spread, block.High ^ Hash);
  }

  // Takes the blocks of p[0, n) but the last, and leaves that one's size in n.
  void TakeFullBlocks(const char*& p, std::size_t& n) {
    for (; n > 16; n -= 16, p += 16)
      Take({Load8(p), Load8(p + 8)});
  }

  // With FoldAscii the result is the folded text's hash only if no byte is beyond ASCII.
  bool BeyondAscii() const { return (Seen & Highs) != 0; }
  std::uint32_t Result() const { return static_cast<std::uint32_t>(Hash); }

 private:
  std::uint64_t Hash;
  std::uint64_t Seen = 0;
};

template <bool FoldAscii>
THasher<FoldAscii> HashText(std::string_view text) {
  THasher<FoldAscii> hasher(text.size());
  const char* p = text.data();
  std::size_t n = text.size();
  hasher.TakeFullBlocks(p, n);
  if (n > 8)
    hasher.Take({Load8(p), LoadShort(p + 8, n - 8)});
  else
    hasher.Take({LoadShort(p, n), 0});
  return hasher;
}

// Names with letters beyond ASCII are folded by the locale and then hashed as they are.
std::uint32_t HashBeyondAscii(std::string_view text);

}  // namespace folded_hash

// A hash of text as FoldCase folds it, and SameText, both without building the folded text
// for plain ASCII names.
inline std::uint32_t FoldedHash(std::string_view text) {
  using namespace folded_hash;
  const std::size_t n = text.size();
  if (n <= 8) {
    // Most names are short: one block, its high half empty, worked out right here.
    const std::uint64_t low = LoadShort(text.data(), n);
    if ((low & Highs) != 0)
      return HashBeyondAscii(text);
    return static_cast<std::uint32_t>(Mix(LowerAscii(low) ^ Spread, Seed ^ n));
  }
  const auto hasher = HashText<true>(text);
  return hasher.BeyondAscii() ? HashBeyondAscii(text) : hasher.Result();
}

// FoldedHash of a text that lies in a buffer readable up to bufferEnd. Reading a whole block
// and dropping the bytes past the text is cheaper than reading just the text's bytes.
inline std::uint32_t FoldedHashInBuffer(std::string_view text, const char* bufferEnd) {
  using namespace folded_hash;
  const char* p = text.data();
  std::size_t n = text.size();
  if (bufferEnd - p < static_cast<std::ptrdiff_t>(n) + 16)
    return FoldedHash(text);
  THasher<true> hasher(n);
  hasher.TakeFullBlocks(p, n);
  const std::size_t low = n < 8 ? n : 8;
  hasher.Take({LowBytes(Load8(p), low), LowBytes(Load8(p + 8), n - low)});
  return hasher.BeyondAscii() ? HashBeyondAscii(text) : hasher.Result();
}

bool SameFolded(std::string_view first, std::string_view second);

// Maps each name to the first position added under it, comparing names as SameText does. The
// index keeps no names: every call is handed nameAt(position), which gives the name at a
// position, so a position's name may change only in case.
class TFoldedIndex final {
 public:
  template <class TNameAt>
  std::optional<std::size_t> Find(std::string_view name, const TNameAt& nameAt) const {
    if (Count == 0)
      return std::nullopt;
    const std::uint32_t slot = Slots[Probe(FoldedHash(name), [&](std::size_t position) {
      return SameFolded(nameAt(position), name);
    })];
    if (slot == 0)
      return std::nullopt;
    return PositionIn(slot);
  }

  // Records position for name unless an earlier position holds that name already.
  template <class TNameAt>
  void Add(std::string_view name, std::size_t position, const TNameAt& nameAt) {
    if (IsFullWith(Count + 1))
      Grow(nameAt);
    Insert(FoldedHash(name), position, nameAt, [name] { return name; });
  }

  template <class TNameAt>
  class TBulkAdder;

  // For adding a long list of names at positions 0, 1, 2 and on to an empty index, as Add
  // would one by one. expectedCount is only a hint for the size of the table; nameAt must
  // outlive the adder.
  template <class TNameAt>
  TBulkAdder<TNameAt> BulkAdder(std::size_t expectedCount, const TNameAt& nameAt) {
    Reserve(Count + expectedCount, nameAt);
    return TBulkAdder<TNameAt>(*this, nameAt);
  }

  // Adds the positions 0 to count - 1 of an empty index.
  template <class TNameAt>
  void AddAll(std::size_t count, const TNameAt& nameAt) {
    auto adder = BulkAdder(count, nameAt);
    for (std::size_t position = 0; position < count; ++position)
      adder.Add(FoldedHash(nameAt(position)));
    adder.Finish();
  }

  // Room for count names at positions below count without growing on the way.
  template <class TNameAt>
  void Reserve(std::size_t count, const TNameAt& nameAt) {
    const std::size_t slotsCount = SlotsCountFor(count);
    if (Count == 0)
      Resize(slotsCount);
    else if (slotsCount > Slots.size())
      Rehash(slotsCount, nameAt);
  }

  // Empties the index. The table stays for the next names, so a list read again takes no new
  // memory; the next BulkAdder sizes it anew when the new list needs another size.
  void Clear();
  void Swap(TFoldedIndex& other) noexcept {
    Slots.swap(other.Slots);
    std::swap(Count, other.Count);
    std::swap(PositionBits, other.PositionBits);
  }

 private:
  // A slot is 0 when empty. Otherwise its low PositionBits bits hold the position plus one
  // and the bits above them the same bits of the name's hash: the slot's place in the table
  // stands for the hash's low bits, so a probe rarely compares a name that is not the one.
  std::vector<std::uint32_t> Slots;  // open addressing, a power of two, at most 3/4 full
  std::size_t Count = 0;
  unsigned PositionBits = 0;

  std::uint32_t PositionMask() const { return (std::uint32_t{1} << PositionBits) - 1; }
  std::size_t PositionIn(std::uint32_t slot) const { return (slot & PositionMask()) - 1; }
  bool IsFullWith(std::size_t count) const { return count * 4 > Slots.size() * 3; }

  // Precondition: there is a free slot. newName() gives the name at position; it is asked
  // for only when a slot's hash matches.
  template <class TNameAt, class TNewName>
  void Insert(std::uint32_t hash, std::size_t position, const TNameAt& nameAt,
              const TNewName& newName) {
    if (position >= PositionMask())
      WidenPositions(position + 1);
    const std::size_t i =
        Probe(hash, [&](std::size_t other) { return SameFolded(nameAt(other), newName()); });
    if (Slots[i] != 0)
      return;
    Slots[i] = (hash & ~PositionMask()) | static_cast<std::uint32_t>(position + 1);
    ++Count;
  }

  // The slot whose position isName(position) accepts, or the empty slot where it belongs.
  template <class TIsName>
  std::size_t Probe(std::uint32_t hash, const TIsName& isName) const {
    const std::size_t mask = Slots.size() - 1;
    const std::uint32_t high = ~PositionMask();
    std::size_t i = hash & mask;
    for (;; i = (i + 1) & mask) {
      const std::uint32_t slot = Slots[i];
      if (slot == 0 || (((slot ^ hash) & high) == 0 && isName(PositionIn(slot))))
        return i;
    }
  }

  template <class TNameAt>
  void Grow(const TNameAt& nameAt) {
    Rehash(Slots.empty() ? MinSlotsCount : Slots.size() * 2, nameAt);
  }

  // The slots keep no whole hash, so each name is hashed again for its place in a larger table.
  template <class TNameAt>
  void Rehash(std::size_t slotsCount, const TNameAt& nameAt) {
    std::vector<std::uint32_t> old = std::exchange(Slots, std::vector<std::uint32_t>());
    const std::uint32_t oldMask = PositionMask();
    const unsigned oldBits = PositionBits;
    Resize(slotsCount);
    PositionBits = std::max(PositionBits, oldBits);
    for (const std::uint32_t slot : old) {
      if (slot != 0)
        Place(FoldedHash(nameAt((slot & oldMask) - 1)), slot & oldMask);
    }
  }

  static constexpr std::size_t MinSlotsCount = 16;
  static std::size_t SlotsCountFor(std::size_t count);
  // An empty table of slotsCount slots, with room in the slots for positions up to its size.
  void Resize(std::size_t slotsCount);
  // Puts a name known to be new into the first free slot from its hash on.
  void Place(std::uint32_t hash, std::uint32_t positionPlusOne);
  void WidenPositions(std::size_t positionsCount);
};

// Each slot is fetched from memory well before the name goes into it, so a long list indexes
// at the speed of hashing rather than at the speed of one cache miss per name.
template <class TNameAt>
class TFoldedIndex::TBulkAdder final {
 public:
  TBulkAdder(TFoldedIndex& index, const TNameAt& nameAt) : Index(index), NameAt(nameAt) {}

  // Adds the next position, given FoldedHash of its name. From now until Finish, nameAt must
  // give that name.
  void Add(std::uint32_t hash) {
    if (Next >= Ahead)
      InsertPending(Next - Ahead);
    Pending[Next % Ahead] = hash;
    __builtin_prefetch(Index.Slots.data() + (hash & (Index.Slots.size() - 1)));
    ++Next;
  }

  // Adds the names still waiting for their slots.
  void Finish() {
    for (std::size_t position = Next > Ahead ? Next - Ahead : 0; position < Next; ++position)
      InsertPending(position);
  }

 private:
  static constexpr std::size_t Ahead = 16;

  void InsertPending(std::size_t position) {
    if (Index.IsFullWith(Index.Count + 1))
      Index.Grow(NameAt);
    Index.Insert(Pending[position % Ahead], position, NameAt,
                 [this, position] { return NameAt(position); });
  }

  TFoldedIndex& Index;
  const TNameAt& NameAt;
  std::uint32_t Pending[Ahead] = {};
  std::size_t Next = 0;
};

#include "game/WordTreeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <span>

#include "foundation/FileDescriptor.h"
#include "foundation/FileWrite.h"
#include "game/GamePaths.h"

namespace {

// The file: a header of fixed size, then the nodes as the tree holds them. A file written on a
// machine of the other byte order reads its order mark wrong and is made again.
constexpr char Magic[8] = {'C', 'V', 'L', 'T', 'R', 'E', 'E', '1'};
constexpr std::uint32_t ByteOrderMark = 0x01020304;

struct THeader {
  char Magic[8];
  std::uint32_t ByteOrder;
  std::uint32_t NodeSize;
  std::uint64_t ListCount;
  std::uint64_t ListBytes;
  std::uint64_t ListHash;
  std::uint64_t NodesCount;
  std::uint64_t NodesHash;
};
static_assert(sizeof(THeader) == 56);

// Far more than any list that a words-list file can hold makes.
constexpr std::uint64_t MaxNodesCount = std::uint64_t{1} << 28;

constexpr std::uint64_t Multiplier = 0x9E3779B97F4A7C15ull;

std::uint64_t Step(std::uint64_t hash, std::uint64_t value) {
  return std::rotl((hash ^ value) * Multiplier, 29);
}

std::uint64_t Finish(std::uint64_t hash) {
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDull;
  hash ^= hash >> 33;
  return hash;
}

std::uint64_t Load(const std::byte* bytes, std::size_t size) {
  std::uint64_t value = 0;
  std::memcpy(&value, bytes, size);
  return value;
}

// Eight lanes, so that the multiplications overlap: the nodes and the list are read with it
// at every first hint.
std::uint64_t HashBytes(std::span<const std::byte> bytes) {
  constexpr std::size_t Lanes = 8;
  std::uint64_t lanes[Lanes] = {1, 2, 3, 4, 5, 6, 7, 8};
  std::size_t at = 0;
  for (; at + 8 * Lanes <= bytes.size(); at += 8 * Lanes)
    for (std::size_t lane = 0; lane < Lanes; ++lane)
      lanes[lane] = Step(lanes[lane], Load(bytes.data() + at + 8 * lane, 8));
  std::uint64_t hash = bytes.size();
  for (; at < bytes.size(); at += 8)
    hash = Step(hash, Load(bytes.data() + at, std::min<std::size_t>(8, bytes.size() - at)));
  for (const std::uint64_t lane : lanes)
    hash = Step(hash, lane);
  return Finish(hash);
}

// Reads exactly size bytes at offset; false for a short or failed read.
bool ReadAt(int file, void* into, std::size_t size, off_t offset) {
  auto* at = static_cast<char*>(into);
  while (size > 0) {
    const ssize_t got = ::pread(file, at, size, offset);
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
      return false;
    at += got;
    size -= static_cast<std::size_t>(got);
    offset += got;
  }
  return true;
}

bool ReadNodes(const std::string& path, const TWordsList& list, TLexicon& tree) {
  // Without blocking: a pipe put in the file's place must not hold the hint up.
  const TFileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat info {};
  if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
    return false;
  const auto size = static_cast<std::uint64_t>(info.st_size);
  THeader header{};
  if (size < sizeof header || !ReadAt(file.Get(), &header, sizeof header, 0))
    return false;
  if (std::memcmp(header.Magic, Magic, sizeof Magic) != 0 || header.ByteOrder != ByteOrderMark ||
      header.NodeSize != TLexicon::NodeSize || header.NodesCount > MaxNodesCount ||
      size - sizeof header != header.NodesCount * TLexicon::NodeSize)
    return false;
  // A list that has lost entries, or changed any of them, is another list.
  if (header.ListCount > static_cast<std::uint64_t>(list.Count()))
    return false;
  const int count = static_cast<int>(header.ListCount);
  const TWordsListMark mark{header.ListCount, header.ListBytes, header.ListHash};
  if (MarkOf(list, count) != mark)
    return false;
  const std::span<std::byte> nodes = tree.NodeBuffer(header.NodesCount);
  if (!ReadAt(file.Get(), nodes.data(), nodes.size(), sizeof header) ||
      HashBytes(nodes) != header.NodesHash)
    return false;
  return tree.TakeNodes(count);
}

}  // namespace

std::string WordTreePathOf(const std::string& wordsListPath) {
  return RemovePathExtension(wordsListPath) + WordTreeExtension;
}

// The entries lie in one text, in order: the bytes they span, with the place and length of
// each, are exactly the entries. Hashing the bytes whole is far quicker than entry by entry.
TWordsListMark MarkOf(const TWordsList& list, int count) {
  TWordsListMark mark;
  mark.Count = static_cast<std::uint64_t>(count);
  if (count <= 0)
    return mark;
  const char* const base = list.Entry(0).data();
  const char* start = base;
  const char* end = base;
  std::uint64_t lanes[4] = {5, 6, 7, 8};
  for (int index = 0; index < count; ++index) {
    const std::string_view entry = list.Entry(index);
    start = std::min(start, entry.data());
    end = std::max(end, entry.data() + entry.size());
    const auto place = static_cast<std::uint64_t>(entry.data() - base);
    lanes[index & 3] = Step(lanes[index & 3], place << 32 ^ entry.size());
  }
  const auto bytes = std::as_bytes(std::span(start, static_cast<std::size_t>(end - start)));
  mark.Bytes = bytes.size();
  std::uint64_t hash = HashBytes(bytes);
  for (const std::uint64_t lane : lanes)
    hash = Step(hash, lane);
  mark.Hash = Finish(hash);
  return mark;
}

std::string WordTreeFileBytes(const TLexicon& tree, const TWordsList& list) {
  const std::span<const std::byte> nodes = tree.NodeBytes();
  const TWordsListMark mark = MarkOf(list, list.Count());
  THeader header{};
  std::memcpy(header.Magic, Magic, sizeof Magic);
  header.ByteOrder = ByteOrderMark;
  header.NodeSize = TLexicon::NodeSize;
  header.ListCount = mark.Count;
  header.ListBytes = mark.Bytes;
  header.ListHash = mark.Hash;
  header.NodesCount = nodes.size() / TLexicon::NodeSize;
  header.NodesHash = HashBytes(nodes);
  std::string bytes(sizeof header + nodes.size(), '\0');
  std::memcpy(bytes.data(), &header, sizeof header);
  std::memcpy(bytes.data() + sizeof header, nodes.data(), nodes.size());
  return bytes;
}

void WriteWordTreeFile(const std::string& path, const TLexicon& tree, const TWordsList& list) {
  WriteFileAtomically(path, WordTreeFileBytes(tree, list));
}

bool ReadWordTreeFile(const std::string& path, const TWordsList& list, TLexicon& tree) {
  if (!ReadNodes(path, list, tree)) {
    tree.Clear();
    return false;
  }
  tree.Update(list);
  return true;
}

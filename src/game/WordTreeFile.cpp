#include "game/WordTreeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <span>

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

// Four lanes, so that the multiplications overlap; the nodes are read with it on every load.
std::uint64_t HashNodes(std::span<const std::byte> bytes) {
  std::uint64_t lanes[4] = {1, 2, 3, 4};
  std::size_t at = 0;
  for (; at + 32 <= bytes.size(); at += 32)
    for (std::size_t lane = 0; lane < 4; ++lane)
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

class TFile final {
 public:
  explicit TFile(const std::string& path) : Handle(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  TFile(const TFile&) = delete;
  TFile& operator=(const TFile&) = delete;
  ~TFile() {
    if (Handle >= 0)
      ::close(Handle);
  }
  int Handle;
};

bool ReadNodes(const std::string& path, const TWordsList& list, TLexicon& tree) {
  const TFile file(path);
  struct stat info {};
  if (file.Handle < 0 || ::fstat(file.Handle, &info) != 0 || !S_ISREG(info.st_mode))
    return false;
  const auto size = static_cast<std::uint64_t>(info.st_size);
  THeader header{};
  if (size < sizeof header || !ReadAt(file.Handle, &header, sizeof header, 0))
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
  if (!ReadAt(file.Handle, nodes.data(), nodes.size(), sizeof header) ||
      HashNodes(nodes) != header.NodesHash)
    return false;
  return tree.TakeNodes(count);
}

}  // namespace

std::string WordTreePathOf(const std::string& wordsListPath) {
  return RemovePathExtension(wordsListPath) + WordTreeExtension;
}

TWordsListMark MarkOf(const TWordsList& list, int count) {
  TWordsListMark mark;
  mark.Count = static_cast<std::uint64_t>(count);
  std::uint64_t hash = 0;
  for (int index = 0; index < count; ++index) {
    const std::string_view entry = list.Entry(index);
    const auto* bytes = reinterpret_cast<const std::byte*>(entry.data());
    // The length goes in with the first bytes, so that the entries' bounds count too.
    std::uint64_t length = entry.size() << 56 | 1;
    std::size_t at = 0;
    do {
      const std::size_t part = std::min<std::size_t>(8, entry.size() - at);
      hash = Step(hash, Load(bytes + at, part) ^ length);
      length = 0;
      at += part;
    } while (at < entry.size());
    mark.Bytes += entry.size() + 1;
  }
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
  header.NodesHash = HashNodes(nodes);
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

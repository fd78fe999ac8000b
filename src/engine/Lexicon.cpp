#include "engine/Lexicon.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "foundation/Text.h"

namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char Capital(char c) {
  return c >= 'a' ? static_cast<char>(c - ('a' - 'A')) : c;
}

}  // namespace

bool TLexicon::BoardWord(std::string_view entry, std::string& word) {
  word.clear();
  if (entry.empty())
    return false;
  bool beyondAscii = false;
  for (const char c : entry) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      beyondAscii = true;
      break;
    }
    if (!IsAsciiLetter(c))
      return false;
  }
  // The words list folds letters beyond ASCII by the locale, and a few of them fold into
  // A to Z; the board word is whatever the list would match.
  const std::string folded = beyondAscii ? FoldCase(entry) : std::string(entry);
  for (const char c : folded) {
    if (!IsAsciiLetter(c))
      return false;
    word += Capital(c);
  }
  return true;
}

void TLexicon::Build(const TWordsList& list) {
  Build(list, list.Count());
}

void TLexicon::Build(const TWordsList& list, int count) {
  count = std::clamp(count, 0, list.Count());
  // All the capital words in one buffer, so that sorting them moves only views.
  std::string text;
  std::vector<std::size_t> ends;
  ends.reserve(static_cast<std::size_t>(count));
  std::string word;
  for (int index = 0; index < count; ++index) {
    if (BoardWord(list.Entry(index), word)) {
      text += word;
      ends.push_back(text.size());
    }
  }
  std::vector<std::string_view> words;
  words.reserve(ends.size());
  std::size_t start = 0;
  for (const std::size_t end : ends) {
    words.emplace_back(text.data() + start, end - start);
    start = end;
  }
  // Shipped lists come sorted; any other is sorted here once.
  if (!std::is_sorted(words.begin(), words.end()))
    std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  BuildSorted(words);
  Entries = count;
}

void TLexicon::BuildSorted(const std::vector<std::string_view>& words) {
  Nodes.clear();
  Nodes.emplace_back();
  struct TTask {
    TNode Node;
    std::size_t First;
    std::size_t Last;  // one past
    std::size_t Depth;
  };
  std::vector<TTask> tasks{{0, 0, words.size(), 0}};
  while (!tasks.empty()) {
    TTask task = tasks.back();
    tasks.pop_back();
    // The words of a range share their first Depth letters; the shortest comes first.
    if (task.First < task.Last && words[task.First].size() == task.Depth) {
      Nodes[static_cast<std::size_t>(task.Node)].Children |= WordBit;
      ++task.First;
    }
    if (task.First == task.Last)
      continue;
    std::uint32_t letters = 0;
    for (std::size_t i = task.First; i < task.Last; ++i)
      letters |= std::uint32_t{1} << (words[i][task.Depth] - 'A');
    const auto firstChild = static_cast<TNode>(Nodes.size());
    Nodes[static_cast<std::size_t>(task.Node)].Children |= letters;
    Nodes[static_cast<std::size_t>(task.Node)].FirstChild = firstChild;
    Nodes.resize(Nodes.size() + static_cast<std::size_t>(CountBits(letters)));
    TNode child = firstChild;
    for (std::size_t i = task.First; i < task.Last; ++child) {
      const char letter = words[i][task.Depth];
      std::size_t j = i + 1;
      while (j < task.Last && words[j][task.Depth] == letter)
        ++j;
      tasks.push_back({child, i, j, task.Depth + 1});
      i = j;
    }
  }
  // Children lie after their parents, so one backward pass sees every child first.
  for (std::size_t node = Nodes.size(); node-- > 0;) {
    const TNodeRecord& record = Nodes[node];
    std::size_t left = 0;
    const auto children = static_cast<std::size_t>(CountBits(record.Children & LettersMask));
    for (std::size_t k = 0; k < children; ++k)
      left = std::max<std::size_t>(
          left,
          1 + static_cast<std::size_t>(LettersLeft(record.FirstChild + static_cast<TNode>(k))));
    SetLettersLeft(static_cast<TNode>(node), left);
  }
  // The growth on the way leaves up to half again as much room unused.
  Nodes.shrink_to_fit();
}

// A tree fits its nodes exactly once made or read; the few words added in play grow it by a
// little at a time, not by half again.
void TLexicon::MakeRoom(std::size_t more) {
  if (Nodes.size() + more > Nodes.capacity())
    Nodes.reserve(Nodes.size() + more + Nodes.size() / 64 + 64);
}

void TLexicon::SetLettersLeft(TNode node, std::size_t left) {
  std::uint32_t& children = Nodes[static_cast<std::size_t>(node)].Children;
  children = (children & ~(MaxLeft << LeftShift)) |
             (static_cast<std::uint32_t>(std::min<std::size_t>(left, MaxLeft)) << LeftShift);
}

void TLexicon::Update(const TWordsList& list) {
  for (; Entries < list.Count(); ++Entries)
    Add(list.Entry(Entries));
}

void TLexicon::Add(std::string_view entry) {
  std::string word;
  if (!BoardWord(entry, word))
    return;
  if (Nodes.empty()) {
    MakeRoom(1);
    Nodes.emplace_back();
  }
  TNode node = 0;
  for (std::size_t depth = 0; depth < word.size(); ++depth) {
    const std::size_t left = word.size() - depth;
    if (static_cast<std::size_t>(LettersLeft(node)) < left)
      SetLettersLeft(node, left);
    const TNode next = Child(node, word[depth]);
    node = next != NoNode ? next : AddChild(node, word[depth] - 'A');
  }
  Nodes[static_cast<std::size_t>(node)].Children |= WordBit;
}

// The children must stay side by side, so a node that gains one gets a new block at the end;
// the old block is left unused. Words added in play are few.
TLexicon::TNode TLexicon::AddChild(TNode node, int letterIndex) {
  const TNodeRecord record = Nodes[static_cast<std::size_t>(node)];
  const std::uint32_t bit = std::uint32_t{1} << letterIndex;
  const auto count = static_cast<std::size_t>(CountBits(record.Children & LettersMask));
  const auto before = static_cast<std::size_t>(CountBits(record.Children & (bit - 1)));
  const std::size_t oldFirst = static_cast<std::size_t>(record.FirstChild);
  const std::size_t newFirst = Nodes.size();
  MakeRoom(count + 1);
  Nodes.resize(newFirst + count + 1);
  for (std::size_t k = 0; k < count; ++k)
    Nodes[newFirst + k + (k >= before ? 1 : 0)] = Nodes[oldFirst + k];
  Nodes[static_cast<std::size_t>(node)].Children |= bit;
  Nodes[static_cast<std::size_t>(node)].FirstChild = static_cast<TNode>(newFirst);
  return static_cast<TNode>(newFirst + before);
}

std::span<std::byte> TLexicon::NodeBuffer(std::size_t count) {
  Clear();
  Nodes.resize(count);
  return std::as_writable_bytes(std::span(Nodes));
}

bool TLexicon::TakeNodes(int entries) {
  if (entries < 0 || !NodesAreSound()) {
    Clear();
    return false;
  }
  Entries = entries;
  return true;
}

// Every walk stays inside the tree and ends, and ends on a word: which words there are, only
// the file's own check can tell. The checks go without branches, as a tree of hundreds of
// thousands of nodes is checked at the first hint.
bool TLexicon::NodesAreSound() const {
  if (Nodes.size() > static_cast<std::size_t>(INT32_MAX))
    return false;
  const auto size = static_cast<std::uint32_t>(Nodes.size());
  std::uint32_t unsound = 0;
  for (std::uint32_t node = 0; node < size; ++node) {
    const std::uint32_t bits = Nodes[node].Children;
    // A negative index reads as past the end.
    const auto first = static_cast<std::uint32_t>(Nodes[node].FirstChild);
    // CountBits without its multiplication, which the processors of every build can do for
    // several nodes at once.
    std::uint32_t children = bits & LettersMask;
    children = children - ((children >> 1) & 0x55555555u);
    children = (children & 0x33333333u) + ((children >> 2) & 0x33333333u);
    children = (children + (children >> 4)) & 0x0F0F0F0Fu;
    children = (children + (children >> 8) + (children >> 16) + (children >> 24)) & 0x3Fu;
    const std::uint32_t leaf = children == 0 ? 1 : 0;
    // Children after their parent, so that no walk can go round in a circle.
    const std::uint32_t outside =
        (1 - leaf) & ((first <= node) | (first >= size) | (children > size - first));
    // A word ends at every leaf but the root of an empty tree, and only a leaf has no letters
    // left.
    const std::uint32_t noWord = leaf & (node != 0) & (bits >> 31 == 0);
    const std::uint32_t left = leaf ^ (((bits >> LeftShift) & MaxLeft) == 0);
    unsound |= outside | noWord | left;
  }
  return unsound == 0;
}

void TLexicon::Clear() {
  Nodes.clear();
  Entries = 0;
}

bool TLexicon::Contains(std::string_view word) const {
  TNode node = Root();
  for (const char letter : word)
    node = Child(node, letter);
  return IsWord(node);
}

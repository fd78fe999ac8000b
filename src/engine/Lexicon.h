// The words a turn can lay, as a tree of letters: the board holds only A to Z, so of the words
// list only the entries that read as A to Z (in any case) matter, and walking the tree letter
// by letter along a line tells at once where a word can go on and where it may end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/WordsList.h"

class TLexicon final {
 public:
  using TNode = std::int32_t;
  static constexpr TNode NoNode = -1;

  // Every entry of list from the first up to count, or all of them.
  void Build(const TWordsList& list);
  void Build(const TWordsList& list, int count);
  // The entries of list the tree does not hold yet, as added since the last Build or Update.
  void Update(const TWordsList& list);
  // One more entry; one that does not read as A to Z is left out.
  void Add(std::string_view entry);
  void Clear();

  // The nodes as bytes, in this machine's byte order, for a file that keeps the tree. Valid
  // until the tree next changes.
  std::span<const std::byte> NodeBytes() const { return std::as_bytes(std::span(Nodes)); }
  static constexpr std::size_t NodeSize = 8;
  // Empties the tree and gives room for count nodes, for the bytes NodeBytes gave; then
  // TakeNodes checks them. Use the span before any other call.
  std::span<std::byte> NodeBuffer(std::size_t count);
  // The bytes put into NodeBuffer are the tree of the list's first entries: every child lies
  // inside the tree after its parent, a word ends at every leaf, and only leaves have no
  // letters left. Otherwise the tree is emptied and false returned.
  bool TakeNodes(int entries);

  // How many entries of the list the tree has taken in, left-out ones included.
  int EntriesCount() const { return Entries; }
  std::size_t NodesCount() const { return Nodes.size(); }
  std::size_t MemoryBytes() const { return Nodes.capacity() * sizeof(TNodeRecord); }

  TNode Root() const { return Nodes.empty() ? NoNode : 0; }
  // The node after letter ('A'..'Z'); NoNode for any other letter and where no word goes on.
  TNode Child(TNode node, char letter) const {
    const unsigned index = static_cast<unsigned char>(letter) - 'A';
    if (node == NoNode || index >= 26)
      return NoNode;
    const TNodeRecord& record = Nodes[static_cast<std::size_t>(node)];
    const std::uint32_t bit = std::uint32_t{1} << index;
    if ((record.Children & bit) == 0)
      return NoNode;
    return record.FirstChild + CountBits(record.Children & (bit - 1));
  }
  // A word ends here.
  bool IsWord(TNode node) const {
    return node != NoNode && (Nodes[static_cast<std::size_t>(node)].Children & WordBit) != 0;
  }
  // The letters that lead on from node, one bit each from 'A' upwards.
  std::uint32_t ChildLetters(TNode node) const {
    return node == NoNode ? 0 : Nodes[static_cast<std::size_t>(node)].Children & LettersMask;
  }
  // How many letters the longest word still has after node, at most 31.
  int LettersLeft(TNode node) const {
    return node == NoNode
               ? 0
               : static_cast<int>((Nodes[static_cast<std::size_t>(node)].Children >> LeftShift) &
                                  MaxLeft);
  }
  // The word in capitals, if the entry reads as A to Z in any case (by the user's locale).
  static bool BoardWord(std::string_view entry, std::string& word);
  bool Contains(std::string_view word) const;

 private:
  // std::popcount becomes a library call unless the build targets newer processors, and the
  // search counts bits at every letter it walks.
  static TNode CountBits(std::uint32_t bits) {
    bits = bits - ((bits >> 1) & 0x55555555u);
    bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0Fu;
    return static_cast<TNode>((bits * 0x01010101u) >> 24);
  }

  static constexpr std::uint32_t WordBit = std::uint32_t{1} << 31;
  static constexpr std::uint32_t LettersMask = (std::uint32_t{1} << 26) - 1;
  static constexpr int LeftShift = 26;
  static constexpr std::uint32_t MaxLeft = 31;

  bool NodesAreSound() const;

  struct TNodeRecord {
    // A bit for each letter that leads on, LettersLeft above them, and WordBit.
    std::uint32_t Children = 0;
    TNode FirstChild = 0;  // the children lie side by side, in letter order
  };

  static_assert(sizeof(TNodeRecord) == NodeSize);

  void BuildSorted(const std::vector<std::string_view>& words);
  TNode AddChild(TNode node, int letterIndex);
  void MakeRoom(std::size_t more);
  void SetLettersLeft(TNode node, std::size_t left);

  std::vector<TNodeRecord> Nodes;
  int Entries = 0;
};

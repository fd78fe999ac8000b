#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/Lexicon.h"

namespace {

// The tree holds exactly the words the list would find for letters laid on the board.
TEST(LexiconTest, HoldsWhatTheWordsListFinds) {
  const std::vector<std::string> entries = {"zebra", "Cat", "cat", "ACT", "",    "it's",
                                            "x-ray", "a",   "ab1", "Ab",  "abc", "ABCD"};
  TWordsList list;
  list.Assign(entries);
  TLexicon lexicon;
  lexicon.Build(list);
  for (const std::string word : {"ZEBRA", "CAT", "ACT", "A", "AB", "ABC", "ABCD", "ITS", "XRAY",
                                 "ABCDE", "ZEB", "B", "CA", "AC"}) {
    // The list itself is the standard here, for prefixes such as ZEB and for entries with signs or
    // digits alike.
    EXPECT_EQ(lexicon.Contains(word), list.Contains(word)) << word;
  }
  EXPECT_EQ(lexicon.EntriesCount(), static_cast<int>(entries.size()));
  // The longest word below the root: ZEBRA.
  EXPECT_EQ(lexicon.LettersLeft(lexicon.Root()), 5);
  // The longest way on from A is ABCD, with B, C and D still to come.
  EXPECT_EQ(lexicon.LettersLeft(lexicon.Child(lexicon.Root(), 'A')), 3);
}

TEST(LexiconTest, WordsAddedLaterJoinTheTree) {
  TWordsList list;
  list.Assign({"dog", "do"});
  TLexicon lexicon;
  // Reads only the first entry, dog, so do waits for Update along with the five words added below.
  lexicon.Build(list, 1);
  EXPECT_FALSE(lexicon.Contains("DO"));
  for (const char* word : {"Dot", "a", "dogged", "zz", "1"})
    list.Add(word);
  lexicon.Update(list);
  // Two old entries and five new ones; "1" is counted although it adds no word.
  EXPECT_EQ(lexicon.EntriesCount(), 7);
  for (const char* word : {"DOG", "DO", "DOT", "A", "DOGGED", "ZZ"})
    EXPECT_TRUE(lexicon.Contains(word)) << word;
  // D, DOGG and Z are only beginnings of words, and DOGS leaves the tree at its last letter.
  for (const char* word : {"D", "DOGG", "Z", "DOGS"})
    EXPECT_FALSE(lexicon.Contains(word)) << word;
  // DOGGED has five letters after its D.
  EXPECT_EQ(lexicon.LettersLeft(lexicon.Child(lexicon.Root(), 'D')), 5);
  // Letters outside A to Z lead nowhere.
  EXPECT_EQ(lexicon.Child(lexicon.Root(), '1'), TLexicon::NoNode);
  EXPECT_EQ(lexicon.Child(lexicon.Root(), 'd'), TLexicon::NoNode);
}

// A node as the bytes hold it: the letters with letters left and word mark, then the first child.
struct TRawNode {
  std::uint32_t Children;
  std::int32_t FirstChild;
};

std::vector<TRawNode> RawNodes(const TLexicon& lexicon) {
  std::vector<TRawNode> nodes(lexicon.NodesCount());
  std::memcpy(nodes.data(), lexicon.NodeBytes().data(), lexicon.NodeBytes().size());
  return nodes;
}

bool TakeRaw(TLexicon& lexicon, const std::vector<TRawNode>& nodes, int entries) {
  const auto buffer = lexicon.NodeBuffer(nodes.size());
  std::memcpy(buffer.data(), nodes.data(), buffer.size());
  return lexicon.TakeNodes(entries);
}

TEST(LexiconTest, NodesGivenAsBytesMakeTheSameTree) {
  TWordsList list;
  list.Assign({"zebra", "cat", "act", "a", "abcd"});
  TLexicon built;
  built.Build(list, 4);
  TLexicon taken;
  ASSERT_TRUE(TakeRaw(taken, RawNodes(built), 4));
  EXPECT_EQ(taken.EntriesCount(), 4);
  EXPECT_TRUE(std::ranges::equal(taken.NodeBytes(), built.NodeBytes()));
  taken.Update(list);
  EXPECT_TRUE(taken.Contains("ABCD"));
  EXPECT_EQ(taken.LettersLeft(taken.Root()), 5);
  // An empty list's tree is a root alone.
  TLexicon empty;
  empty.Build(TWordsList());
  EXPECT_TRUE(TakeRaw(taken, RawNodes(empty), 0));
  EXPECT_FALSE(taken.Contains(""));
}

// Bytes that would send a walk out of the tree or round in a circle, or end it where no word
// ends, are refused, and leave the tree empty.
TEST(LexiconTest, UnsoundNodesAreRefused) {
  TWordsList list;
  list.Assign({"cat", "cot", "dog"});
  TLexicon built;
  built.Build(list);
  const std::vector<TRawNode> good = RawNodes(built);
  const auto last = good.size() - 1;
  const std::vector<std::pair<const char*, std::function<void(std::vector<TRawNode>&)>>> cases = {
      {"first child past the end",
       [](auto& nodes) { nodes[0].FirstChild = static_cast<std::int32_t>(nodes.size()); }},
      {"last child past the end",
       [](auto& nodes) { nodes[0].FirstChild = static_cast<std::int32_t>(nodes.size() - 1); }},
      {"negative first child", [](auto& nodes) { nodes[0].FirstChild = -5; }},
      {"child at its parent", [](auto& nodes) { nodes[1].FirstChild = 1; }},
      {"child before its parent", [](auto& nodes) { nodes[2].FirstChild = 1; }},
      {"no letters left above a leaf", [](auto& nodes) { nodes[0].Children &= ~(31u << 26); }},
      {"letters left at a leaf", [last](auto& nodes) { nodes[last].Children |= 1u << 26; }},
      {"a leaf where no word ends", [last](auto& nodes) { nodes[last].Children &= ~(1u << 31); }},
      {"a letter more at a leaf", [last](auto& nodes) { nodes[last].Children |= 1u; }},
  };
  for (const auto& [name, damage] : cases) {
    std::vector<TRawNode> nodes = good;
    damage(nodes);
    TLexicon taken;
    EXPECT_FALSE(TakeRaw(taken, nodes, 3)) << name;
    EXPECT_EQ(taken.NodesCount(), 0u) << name;
    EXPECT_EQ(taken.EntriesCount(), 0) << name;
  }
  TLexicon taken;
  EXPECT_FALSE(TakeRaw(taken, good, -1));
}

}  // namespace

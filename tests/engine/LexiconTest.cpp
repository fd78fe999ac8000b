/*
 * Checks that the lexicon's letter tree agrees with the words list it is built from, and that it
 * can catch up when the list grows. Build reads entries into the tree, and Update goes on from the
 * number already read. Entries that give the tree no word still count as read, which keeps that
 * number in step with the list.
 */
#include <gtest/gtest.h>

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

}  // namespace

#include "engine/WordsList.h"

#include <gtest/gtest.h>

namespace {

TEST(WordsListTest, WholeEntriesMatchWithoutRegardToCase) {
  TWordsList list;
  list.Assign({"cat", "Tar", "CATS"});
  EXPECT_EQ(list.IndexOf("CAT"), 0);
  EXPECT_EQ(list.IndexOf("tAR"), 1);
  EXPECT_EQ(list.IndexOf("cats"), 2);
  EXPECT_FALSE(list.Contains("CA"));
  EXPECT_FALSE(list.Contains("CATSS"));
  EXPECT_FALSE(list.Contains(" cat"));
}

TEST(WordsListTest, KeepsFileOrderDuplicatesAndEmptyEntries) {
  TWordsList list;
  list.Assign({"dog", "", "Dog", "dog ", "DOG", ""});
  EXPECT_EQ(list.Count(), 6);
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"dog", "", "Dog", "dog ", "DOG", ""}));
  EXPECT_EQ(list.IndexOf("DOG"), 0) << "the first equal entry counts";
  EXPECT_EQ(list.IndexOf("dog "), 3) << "entries are not trimmed";
}

TEST(WordsListTest, AddedEntryIsFoundAtOnceAndNeverHidesAnEarlierOne) {
  TWordsList list;
  list.Assign({"one"});
  list.Add("TWO");
  list.Add("ONE");
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Entry(1), "TWO");
  EXPECT_EQ(list.IndexOf("two"), 1);
  EXPECT_EQ(list.IndexOf("one"), 0);
}

TEST(WordsListTest, AssignAndClearReplaceTheIndexToo) {
  TWordsList list;
  list.Assign({"old"});
  list.Assign({"new"});
  EXPECT_FALSE(list.Contains("old"));
  EXPECT_EQ(list.IndexOf("NEW"), 0);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(list.Contains("new"));
}

}  // namespace

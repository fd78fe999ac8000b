/*
 * Checks a word list that keeps its entries exactly as given and in order, and finds their
 * positions without regard to case. Entries arrive as a vector, singly through Add, or as one text
 * that a line splitter cuts up for AssignText. Whichever way they came, the first of several equal
 * entries must be the one found, and new contents must leave nothing of the old ones to be found.
 */
#include "engine/WordsList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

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
  // The revision tells whether positions found earlier still hold: Assign, Swap and Clear change
  // it, Add does not. Swap changes it in both lists.
  const int revision = list.Revision();
  list.Add("older");
  EXPECT_EQ(list.Revision(), revision) << "an added word keeps the entries before it";
  list.Assign({"new"});
  EXPECT_NE(list.Revision(), revision);
  EXPECT_FALSE(list.Contains("old"));
  EXPECT_EQ(list.IndexOf("NEW"), 0);
  const int assigned = list.Revision();
  TWordsList other;
  const int otherRevision = other.Revision();
  list.Swap(other);
  EXPECT_NE(list.Revision(), assigned);
  EXPECT_NE(other.Revision(), otherRevision);
  // Brings the entry back into list, so that Clear has something to remove.
  list.Swap(other);
  const int swapped = list.Revision();
  list.Clear();
  EXPECT_NE(list.Revision(), swapped);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(list.Contains("new"));
}

// Lines end at LF only, enough to hand AssignText a text.
struct TLfLines {
  // Must agree with the number of calls that ForEach makes; text after the last LF is left out by
  // both.
  static std::size_t Count(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  }
  template <class TOnLine>
  static void ForEach(std::string_view text, TOnLine&& onLine) {
    // Cuts one line at a time off the front: "delta\nALPHA\n" gives delta, then ALPHA, and the
    // loop ends as no LF is left. The pieces are views into the text and last only as long as its
    // buffer.
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;) {
      onLine(text.substr(0, end));
      text.remove_prefix(end + 1);
    }
  }
};

// A reload hands the old list's buffer on to the new text; nothing of the old list may stay.
TEST(WordsListTest, ATextReadIntoTheTakenBufferIsTheWholeNewList) {
  TWordsList list;
  list.AssignText("alpha\nbeta\ngamma\nBeta\n", TLfLines());
  // The first text is shorter than the one it replaces and the second, with 300 x, is longer, so
  // the taken buffer is tried with room to spare and with a text that may make it grow.
  for (const std::string& next :
       {std::string("delta\nALPHA\n"), std::string(300, 'x') + "\nbeta\n"}) {
    std::string buffer = list.TakeText();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.Contains("gamma"));
    buffer = next;
    list.AssignText(std::move(buffer), TLfLines());
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(list.Contains("gamma"));
    EXPECT_EQ(list.IndexOf(list.Entry(1)), 1);
    EXPECT_EQ(list.IndexOf(list.Entry(0)), 0);
  }
}

// The index of a text is made at the first look-up; an entry added before that must still
// come after the text's own entries.
TEST(WordsListTest, AnEntryAddedBeforeAnyLookUpNeverHidesAnEarlierOne) {
  TWordsList list;
  list.AssignText("alpha\nbeta\n", TLfLines());
  // ALPHA takes position 2 and gamma 3, yet the look-up of Alpha must give 0.
  list.Add("ALPHA");
  list.Add("gamma");
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.IndexOf("Alpha"), 0);
  EXPECT_EQ(list.IndexOf("BETA"), 1);
  EXPECT_EQ(list.IndexOf("GAMMA"), 3);
  // The copy gets a new text and is swapped away. The last check shows that list still finds its
  // own entries, so nothing of its index may depend on the copy.
  TWordsList copy = list;
  copy.AssignText("delta\n", TLfLines());
  TWordsList swapped;
  swapped.Swap(copy);
  EXPECT_EQ(swapped.IndexOf("DELTA"), 0);
  EXPECT_FALSE(swapped.Contains("alpha"));
  EXPECT_EQ(list.IndexOf("alpha"), 0);
}

}  // namespace

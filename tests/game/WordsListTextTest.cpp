/*
 * Tests how the text of a words list is split into entries, how its lines are counted and how
 * entries are written back. The samples go through both the splitting and the counting, which must
 * agree on what a line is. The last test writes entries out and splits them again to get the same
 * list.
 */
#include "game/WordsListText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

TEST(WordsListTextTest, LinesEndAtAnyLineBreakAndNulEndsTheText) {
  struct TCase {
    std::string Text;
    std::vector<std::string> Entries;
  };
  // A line end closes an entry and does not open a new one, so "\r\n" holds one empty entry and an
  // empty text none. Only CR followed by LF counts as a pair: "\n\r" is two line ends, and in
  // "CAT\r\r\nDOG" the first CR closes CAT and the pair closes an empty entry.
  const TCase cases[] = {
      {"", {}},
      {"CAT", {"CAT"}},
      {"CAT\r\nDOG\r\n", {"CAT", "DOG"}},
      {"CAT\rDOG\nEEL", {"CAT", "DOG", "EEL"}},
      {"CAT\n\r\nDOG", {"CAT", "", "DOG"}},
      {"\r\n", {""}},
      {"\n\r", {"", ""}},
      {"CAT\r\r\nDOG", {"CAT", "", "DOG"}},
      {" cat \r\nDOG"s + '\0' + "EEL\r\n", {" cat ", "DOG"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitWordsListText(c.Text), c.Entries) << c.Text;
    EXPECT_EQ(CountWordsListLines(c.Text), c.Entries.size()) << c.Text;
  }
}

// Long texts are scanned in blocks; a line end on either side of a block's edge, or a CR LF
// split by one, must come out as in a short text.
TEST(WordsListTextTest, LineEndsAtTheEdgesOfLongTextsSplitAsAnywhereElse) {
  struct TEnd {
    std::string Bytes;
    std::vector<std::string> Between;  // the entries the line end itself makes
  };
  const TEnd ends[] = {
      {"\r\n"s, {}}, {"\r"s, {}}, {"\n"s, {}}, {"\n\r"s, {""}}, {"\r\r\n"s, {""}}, {"\0"s, {}},
  };
  for (const TEnd& end : ends) {
    // Moves the line end along one byte at a time, so that it meets a block's edge from both
    // sides.
    for (std::size_t before = 60; before <= 130; ++before) {
      const std::string text =
          std::string(before, 'a') + end.Bytes + "bb\r\n" + std::string(70, 'c');
      std::vector<std::string> expected{std::string(before, 'a')};
      // After a NUL only the first entry is left. The s suffix keeps that byte; a plain literal
      // would compare as an empty string.
      if (end.Bytes != "\0"s) {
        expected.insert(expected.end(), end.Between.begin(), end.Between.end());
        expected.insert(expected.end(), {"bb", std::string(70, 'c')});
      }
      SCOPED_TRACE(testing::PrintToString(end.Bytes) + " after " + std::to_string(before));
      EXPECT_EQ(SplitWordsListText(text), expected);
      EXPECT_EQ(CountWordsListLines(text), expected.size());
    }
  }
}

TEST(WordsListTextTest, EveryEntryIsWrittenWithCrLf) {
  EXPECT_EQ(WordsListText(std::vector<std::string>{"CAT", "", "dog"}), "CAT\r\n\r\ndog\r\n");
  EXPECT_EQ(WordsListText(std::vector<std::string>{}), "");
  // Empty entries at the start and the end are the ones a careless split would lose.
  const std::vector<std::string> entries{"", "A", ""};
  EXPECT_EQ(SplitWordsListText(WordsListText(entries)), entries);
}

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
  for (const auto& c : cases)
    EXPECT_EQ(SplitWordsListText(c.Text), c.Entries) << c.Text;
}

TEST(WordsListTextTest, EveryEntryIsWrittenWithCrLf) {
  EXPECT_EQ(WordsListText(std::vector<std::string>{"CAT", "", "dog"}), "CAT\r\n\r\ndog\r\n");
  EXPECT_EQ(WordsListText(std::vector<std::string>{}), "");
  const std::vector<std::string> entries{"", "A", ""};
  EXPECT_EQ(SplitWordsListText(WordsListText(entries)), entries);
}

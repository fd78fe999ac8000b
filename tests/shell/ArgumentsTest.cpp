/*
 * Checks in one table how SplitArguments cuts a parameter string: quotes vanish but keep their
 * blanks, so a"b c"d gives the one argument ab cd, an empty pair gives an empty argument, and
 * shell characters stay plain text.
 */
#include "shell/Arguments.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAreArray;

TEST(SplitArgumentsTest, BlanksSeparateAndQuotesGroup) {
  struct TCase {
    const char* Text;
    std::vector<std::string> Arguments;
  };
  const TCase cases[] = {
      {"", {}},
      {"   ", {}},
      {"/Uninstall", {"/Uninstall"}},
      {"  one \t two  ", {"one", "two"}},
      {"\"\"", {""}},
      {"a\"b c\"d e", {"ab cd", "e"}},
      {"\"open to the end", {"open to the end"}},
      {"it's $HOME; `id`", {"it's", "$HOME;", "`id`"}},
  };
  for (const TCase& c : cases)
    EXPECT_THAT(SplitArguments(c.Text), ElementsAreArray(c.Arguments)) << c.Text;
}

#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <optional>

#include "foundation/Error.h"
#include "support/RecordingPresenter.h"

namespace {

TEST(TextTest, ConvertsTheIntegerFormsAndNothingElse) {
  const struct {
    const char* Text;
    std::optional<int> Value;
  } cases[] = {
      {"$10", 16},
      {" 12", 12},
      {"12 ", std::nullopt},
      {"", std::nullopt},
      {"-5", -5},
      {"+7", 7},
      {"0x1F", 31},
      {"0X1f", 31},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", std::nullopt},
      {"$80000000", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"007", 7},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"-", std::nullopt},
      {" ", std::nullopt},
      {"- 5", std::nullopt},
      {"1F", std::nullopt},
      {"\t3", std::nullopt},
      {"1.0", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.Text + "\"");
    int value = 1234;
    EXPECT_EQ(TryStrToInt(c.Text, value), c.Value.has_value());
    EXPECT_EQ(value, c.Value.value_or(1234));
    if (c.Value) {
      EXPECT_EQ(StrToInt(c.Text), *c.Value);
    } else {
      EXPECT_THROW(StrToInt(c.Text), EConvertError);
    }
  }
}

TEST(TextTest, ConversionErrorNamesTheText) {
  try {
    StrToInt("12 ");
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "'12 ' is not a valid integer value");
  }
  EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
}

TEST(TextTest, FoldingMatchesSameText) {
  const struct {
    const char* First;
    const char* Second;
    bool Same;
  } cases[] = {
      {"Words.TXT", "words.txt", true},
      {"AZ", "az", true},
      {"A", "B", false},
      {"a", "a ", false},
      {"", "", true},
      {"[", "{", false},  // neighbours of the letters in the code table stay apart
      {"@", "`", false},
      {"\xFF", "\xFF", true},  // not UTF-8: compared byte by byte
      {"\xFF", "\xDF", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.First) + " / " + c.Second);
    EXPECT_EQ(SameText(c.First, c.Second), c.Same);
    EXPECT_EQ(FoldCase(c.First) == FoldCase(c.Second), c.Same);
  }
}

TEST(TextTest, ReversesText) {
  EXPECT_EQ(ReverseText("WORD"), "DROW");
  EXPECT_EQ(ReverseText(""), "");
  EXPECT_EQ(ReverseText("A"), "A");
}

}  // namespace

#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Error.h"
#include "foundation/FoldedIndex.h"
#include "foundation/Utf8.h"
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

// The folded text is made piece by piece (runs of ASCII, single characters beyond it), so
// characters across the pieces' edges, folds that change a character's length and bytes that
// are no UTF-8 must all give what folding the whole text by hand gives.
TEST(TextTest, FoldsLettersBeyondAsciiByTheLocale) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
  const struct {
    std::string Text;
    std::string Folded;
  } cases[] = {
      {"\xC3\x84rger", "\xC3\xA4rger"},
      {"ABCDEFG\xC3\x84HIJKLMNOPQ", "abcdefg\xC3\xA4hijklmnopq"},  // across a run's edge
      {"\xC8\xBA", "\xE2\xB1\xA5"},                                // two bytes become three
      {"\xE2\x84\xAAM", "km"},                                     // three bytes become one
      {"A\xFFz\x80\xC3", "a\xFFz\x80\xC3"},                        // no UTF-8, cut off at the end
      {std::string("N\0UL", 4), std::string("n\0ul", 4)},
      // Long forms of "=" and "A", a surrogate and a number past U+10FFFF are no characters:
      // compared byte by byte, never as the character they seem to spell.
      {"K\xE0\x80\xBD", "k\xE0\x80\xBD"},
      {"\xF0\x80\x81\x81", "\xF0\x80\x81\x81"},
      {"\xED\xA0\x80", "\xED\xA0\x80"},
      {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(FoldCase(c.Text), c.Folded);
    EXPECT_TRUE(SameText(c.Text, c.Folded));
    EXPECT_FALSE(SameText(c.Text, c.Folded + "x"));
    EXPECT_FALSE(SameText(c.Text.substr(1), c.Folded));
    std::string buffer(c.Folded.size(), '?');
    EXPECT_EQ(FoldCaseInto(c.Text, buffer.data(), buffer.size()),
              static_cast<std::ptrdiff_t>(c.Folded.size()));
    EXPECT_EQ(buffer, c.Folded);
    EXPECT_EQ(FoldCaseInto(c.Text, buffer.data(), buffer.size() - 1), -1);
  }
  EXPECT_FALSE(SameText("\xC3\x84", "\xC3\xA5"));
  EXPECT_FALSE(SameText("a\xE0\x80\xBD", "a="));
  EXPECT_FALSE(SameText("\xE0\x81\x81", "a"));
  EXPECT_FALSE(SameText("\xF0\x80\x81\x81", "A"));
  std::setlocale(LC_ALL, previous.c_str());
}

// Each character has one form; the shortest and longest of each length decode, a longer form
// than needed, a surrogate, a number past U+10FFFF and a cut-off sequence do not.
TEST(TextTest, DecodesOnlyTheOneFormOfEachCharacter) {
  const struct {
    std::string Bytes;
    std::size_t Length;
    char32_t Code;
  } cases[] = {
      {"\x7F", 1, 0x7F},
      {"\xC2\x80", 2, 0x80},
      {"\xDF\xBF", 2, 0x7FF},
      {"\xE0\xA0\x80", 3, 0x800},
      {"\xED\x9F\xBF", 3, 0xD7FF},
      {"\xEE\x80\x80", 3, 0xE000},
      {"\xEF\xBF\xBF", 3, 0xFFFF},
      {"\xF0\x90\x80\x80", 4, 0x10000},
      {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
      {"\xC0\xBD", 0, 0},
      {"\xC1\xBF", 0, 0},
      {"\xE0\x80\xBD", 0, 0},
      {"\xE0\x9F\xBF", 0, 0},
      {"\xF0\x80\x80\xBD", 0, 0},
      {"\xF0\x8F\xBF\xBF", 0, 0},
      {"\xED\xA0\x80", 0, 0},
      {"\xED\xBF\xBF", 0, 0},
      {"\xF4\x90\x80\x80", 0, 0},
      {"\xF5\x80\x80\x80", 0, 0},
      {"\xE2\x82", 0, 0},
      {"\x80", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.Bytes));
    char32_t code = 0;
    EXPECT_EQ(DecodeUtf8(c.Bytes, 0, code), c.Length);
    if (c.Length != 0) {
      EXPECT_EQ(code, c.Code);
    }
  }
}

// ASCII is folded eight bytes at a time. A character beyond ASCII, a byte that is no UTF-8 or
// a sign that folds to a plain letter, at every place in and around such a run, must give
// what folding each character on its own gives, in FoldCase, SameText, SameFolded and the
// folded hash alike.
TEST(TextTest, FoldingInRunsGivesWhatFoldingEachCharacterGives) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
  const struct {
    std::string Text;
    std::string Folded;
  } odd[] = {
      {"\xC3\x89", "\xC3\xA9"},  // É
      {"\xC3\x9F", "\xC3\x9F"},  // ß stays
      {"\xE2\x84\xAA", "k"},     // the Kelvin sign
      {"\xFF", "\xFF"},          // no UTF-8
      {"\xC3", "\xC3"},          // a lead without its continuation
      {"\x80", "\x80"},          // a continuation without its lead
  };
  // Letters of both cases and the neighbours of A to Z in the code table.
  const std::string_view letters = "Az@[`{ZaQwErTyUiOpSdF";
  const auto lower = [](std::string text) {
    for (char& c : text)
      c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
  };
  const auto upper = [](std::string text) {
    for (char& c : text)
      c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return text;
  };
  for (const std::size_t length : {7u, 8u, 9u, 15u, 16u, 17u}) {
    const std::string ascii(letters.substr(0, length));
    for (std::size_t at = 0; at <= length; ++at) {
      for (std::size_t o = 0; o < std::size(odd); ++o) {
        const std::string text = ascii.substr(0, at) + odd[o].Text + ascii.substr(at);
        const std::string folded =
            lower(ascii.substr(0, at)) + odd[o].Folded + lower(ascii.substr(at));
        SCOPED_TRACE(testing::Message() << "length " << length << ", at " << at << ", odd " << o);
        EXPECT_EQ(FoldCase(text), folded);
        std::string buffer(folded.size(), '?');
        EXPECT_EQ(FoldCaseInto(text, buffer.data(), buffer.size()),
                  static_cast<std::ptrdiff_t>(folded.size()));
        EXPECT_EQ(buffer, folded);
        for (const std::string& same : {folded, upper(text)}) {
          EXPECT_TRUE(SameText(text, same));
          EXPECT_TRUE(SameFolded(text, same));
          EXPECT_TRUE(SameFolded(same, text));
          EXPECT_EQ(FoldedHash(text), FoldedHash(same));
        }
        const std::string inBuffer = "[" + text + "]" + std::string(20, 'x');
        EXPECT_EQ(FoldedHashInBuffer(std::string_view(inBuffer).substr(1, text.size()),
                                     inBuffer.data() + inBuffer.size()),
                  FoldedHash(text));
        // One letter other, before, beside or after the odd character, tells them apart.
        for (std::size_t changed = 0; changed < length; ++changed) {
          std::string other = ascii;
          other[changed] = other[changed] == 'J' ? 'K' : 'J';
          other = other.substr(0, at) + odd[o].Text + other.substr(at);
          EXPECT_FALSE(SameText(text, other)) << changed;
          EXPECT_FALSE(SameFolded(text, other)) << changed;
          EXPECT_FALSE(SameFolded(other, text)) << changed;
        }
        const std::string otherOdd =
            ascii.substr(0, at) + odd[(o + 1) % std::size(odd)].Text + ascii.substr(at);
        EXPECT_FALSE(SameText(text, otherOdd));
        EXPECT_FALSE(SameFolded(text, otherOdd));
      }
    }
  }
  std::setlocale(LC_ALL, previous.c_str());
}

TEST(TextTest, ReversesText) {
  EXPECT_EQ(ReverseText("WORD"), "DROW");
  EXPECT_EQ(ReverseText(""), "");
  EXPECT_EQ(ReverseText("A"), "A");
}

}  // namespace

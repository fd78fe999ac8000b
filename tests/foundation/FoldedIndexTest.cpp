#include "foundation/FoldedIndex.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/Text.h"

namespace {

// Texts of every length around the block sizes the hash works in, in mixed case, and two
// beyond ASCII.
std::vector<std::string> MixedCaseTexts() {
  std::vector<std::string> texts;
  for (std::size_t length = 0; length <= 40; ++length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
      text += static_cast<char>((i % 3 == 0 ? 'A' : 'a') + (i * 7) % 26);
    texts.push_back(text);
  }
  texts.push_back("\xC3\x84rger");  // beyond ASCII: folded the slow way
  texts.push_back(
      "Stra\xC3\x9F"
      "e in a name longer than one block");
  return texts;
}

TEST(FoldedIndexTest, HashIgnoresCaseAndNeedsNoCopyOfATextInABuffer) {
  for (const std::string& text : MixedCaseTexts()) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FoldedHash(text), FoldedHash(FoldCase(text)));
    // The text at the start, in the middle and at the very end of a longer buffer.
    for (const std::string& buffer :
         {text + std::string(40, 'X'), "Q\r\n" + text + "\r\nZ", text}) {
      const std::size_t at = buffer.find(text);
      const std::string_view inBuffer = std::string_view(buffer).substr(at, text.size());
      EXPECT_EQ(FoldedHashInBuffer(inBuffer, buffer.data() + buffer.size()), FoldedHash(text));
    }
  }
  // Bytes next to the letters in the code table are not letters.
  EXPECT_NE(FoldedHash("@[`{"), FoldedHash("`{@["));
  EXPECT_NE(FoldedHash("ab"), FoldedHash(std::string("ab\0", 3)));
}

// The names handed over in one go must be found as if added one by one: the first of equal
// names wins, also among many names whose slots collide.
TEST(FoldedIndexTest, NamesAddedInBulkAreFoundLikeNamesAddedOneByOne) {
  std::vector<std::string> names;
  std::unordered_map<std::string, std::size_t> firstOfFolded;
  for (std::size_t i = 0; i < 3020; ++i) {
    // Most names come back later, every third one in capitals; the last ones are new.
    names.push_back((i % 3 == 0 ? "W" : "w") + std::to_string(i < 3000 ? i * 7919 % 2000 : i));
    firstOfFolded.emplace(FoldCase(names.back()), i);
  }
  const auto nameAt = [&](std::size_t position) { return std::string_view(names[position]); };
  for (const std::size_t hint : {names.size(), std::size_t{0}}) {
    SCOPED_TRACE(hint);
    TFoldedIndex bulk;
    auto adder = bulk.BulkAdder(hint, nameAt);
    for (const std::string& name : names)
      adder.Add(FoldedHash(name));
    adder.Finish();
    TFoldedIndex single;
    for (std::size_t position = 0; position < names.size(); ++position)
      single.Add(names[position], position, nameAt);
    for (const auto& [folded, first] : firstOfFolded) {
      EXPECT_EQ(bulk.Find(folded, nameAt), first) << folded;
      EXPECT_EQ(single.Find(folded, nameAt), first) << folded;
    }
    EXPECT_FALSE(bulk.Find("w2000", nameAt).has_value());
  }
}

// Letters beyond ASCII take the locale's way; the hash must still agree with SameText.
TEST(FoldedIndexTest, NamesBeyondAsciiAreFoundWhereSameTextSaysSo) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
  const std::vector<std::string> names{"\xC3\x84rger", "k",
                                       "Stra\xC3\x9F"
                                       "e",
                                       "\xFF"};
  const auto nameAt = [&](std::size_t position) { return std::string_view(names[position]); };
  TFoldedIndex index;
  index.AddAll(names.size(), nameAt);
  const std::string asked[] = {"\xC3\xA4RGER", "\xE2\x84\xAA", "STRASSE", "\xFF", "Arger"};
  for (const std::string& name : asked) {
    std::optional<std::size_t> expected;
    for (std::size_t position = 0; position < names.size() && !expected; ++position) {
      if (SameText(names[position], name))
        expected = position;
    }
    EXPECT_EQ(index.Find(name, nameAt), expected) << name;
  }
  EXPECT_EQ(index.Find("\xC3\xA4RGER", nameAt), 0u);
  std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace

// A slot holds the position beside part of the hash, so positions far past the number of
// names (behind a long run of equal ones) must still come back whole, also once the table has
// grown since, and a cleared index refilled with other names must know only those.
TEST(FoldedIndexTest, FarPositionsAndRefilledIndexesKeepTheirNames) {
  std::vector<std::string> names(70000, "Same");
  names[1] = "SAME";
  for (std::size_t i = 0; i < 3000; ++i)
    names[66000 + i] = "n" + std::to_string(i);
  const auto nameAt = [&](std::size_t position) { return std::string_view(names[position]); };
  const auto expectFound = [&](const TFoldedIndex& index, std::size_t from, std::size_t to) {
    for (std::size_t position = from; position < to; ++position)
      ASSERT_EQ(index.Find(FoldCase(names[position]), nameAt), position) << names[position];
  };
  TFoldedIndex index;
  for (std::size_t position = 0; position < 66100; ++position)
    index.Add(names[position], position, nameAt);
  EXPECT_EQ(index.Find("same", nameAt), 0u);
  expectFound(index, 66000, 66100);
  for (std::size_t position = 66100; position < names.size(); ++position)
    index.Add(names[position], position, nameAt);
  expectFound(index, 66000, 69000);

  for (const std::size_t count : {std::size_t{500}, std::size_t{5000}, std::size_t{50}}) {
    SCOPED_TRACE(count);
    for (std::size_t i = 0; i < count; ++i)
      names[i] = "r" + std::to_string(count) + "-" + std::to_string(i);
    index.Clear();
    EXPECT_FALSE(index.Find("same", nameAt).has_value());
    index.AddAll(count, nameAt);
    expectFound(index, 0, count);
    EXPECT_FALSE(index.Find("n5", nameAt).has_value());
  }
}

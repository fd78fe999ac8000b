#include <gtest/gtest.h>

#include <string>

#include "DictionaryMaker.h"
#include "WordFolding.h"

TEST(DictionaryMakerTest, WordsFoldIntoCapitalsOrAreDropped) {
  struct TCase {
    std::string Word;
    std::optional<std::string> Folded;
  };
  const TCase cases[] = {
      {"cat", "CAT"},
      {"Aachen", "AACHEN"},
      {"caf\xC3\xA9", "CAFE"},  // é
      {"a\xC3\xB1o", "ANO"},    // ñ
      {"Stra\xC3\x9F"
       "e",
       "STRASSE"},                 // ß
      {"\xC5\x93uvre", "OEUVRE"},  // œ
      {"\xC4\xB3s", "IJS"},        // ĳ
      {"\xC5\xBE"
       "ena",
       "ZENA"},  // ž
      {"cat's", std::nullopt},
      {"well-known", std::nullopt},
      {"R2D2", std::nullopt},
      {"ice cream", std::nullopt},
      {"\xC3\x97", std::nullopt},  // the multiplication sign
      {"\xCE\xB1", std::nullopt},  // Greek alpha
  };
  for (const auto& c : cases)
    EXPECT_EQ(FoldWord(c.Word, TSourceEncoding::Utf8), c.Folded) << c.Word;
  EXPECT_EQ(FoldWord("caf\xE9", TSourceEncoding::Latin1), "CAFE");
}

TEST(DictionaryMakerTest, EncodingIsUtf8OnlyWhenTheWholeTextIsValidUtf8) {
  EXPECT_EQ(DetectEncoding("caf\xC3\xA9\nna\xC3\xAF"
                           "ve\n"),
            TSourceEncoding::Utf8);
  EXPECT_EQ(DetectEncoding("caf\xE9\n"), TSourceEncoding::Latin1);
  EXPECT_EQ(MakeDictionary("caf\xE9\r\nna\xEF"
                           "ve\r\n")
                .Words,
            (std::vector<std::string>{"CAFE", "NAIVE"}));
}

TEST(DictionaryMakerTest, KeepsFoldedWordsOfTwoToThirtyLettersOnceInOrder) {
  const std::string source = "dog\nDog\ncat\ncat's\nI\nox\n" + std::string(30, 'a') + "\n" +
                             std::string(31, 'b') + "\nr\xC3\xA9sum\xC3\xA9\nresume\n";
  EXPECT_EQ(MakeDictionary(source).Words,
            (std::vector<std::string>{std::string(30, 'A'), "CAT", "DOG", "OX", "RESUME"}));
}

TEST(DictionaryMakerTest, WeightsAreTheAnalysisFiguresAndScoresFavourRareLetters) {
  // 8 A, 1 B, 3 C: the figures 666, 83 and 250, cut off. The repeated word counts once.
  const auto dictionary = MakeDictionary("aaab\naaac\naacc\naacc\n");
  EXPECT_EQ(dictionary.LetterProbabilities[0], 666);
  EXPECT_EQ(dictionary.LetterProbabilities[1], 83);
  EXPECT_EQ(dictionary.LetterProbabilities[2], 250);
  EXPECT_EQ(dictionary.LetterScores[0], 1);
  EXPECT_EQ(dictionary.LetterScores[1], 3);
  EXPECT_EQ(dictionary.LetterScores[2], 2);
  EXPECT_EQ(dictionary.LetterScores[25], 10);  // never seen
  for (int n = 1; n < 7; ++n)
    EXPECT_LT(dictionary.LengthScores[n - 1], dictionary.LengthScores[n]);
}

TEST(DictionaryMakerTest, ScoresRunFromOneToTen) {
  EXPECT_EQ(LetterScoreFor(100, 100), 1);
  EXPECT_EQ(LetterScoreFor(25, 100), 2);
  EXPECT_EQ(LetterScoreFor(1, 1000000), 10);
  EXPECT_EQ(LetterScoreFor(0, 100), 10);
}

TEST(DictionaryMakerTest, DictionaryFileIsInTheStoreFormat) {
  TMadeDictionary dictionary;
  dictionary.LetterProbabilities[0] = 80;
  const std::string text = DictionaryFileText(dictionary, "English Large", "Made from a list.");
  EXPECT_TRUE(text.starts_with(
      "; Made from a list.\r\n[Main]\r\nWordsListName=English Large\r\n\r\n[LetterPro"));
  EXPECT_NE(text.find("[LetterProbabilities]\r\nA=80\r\nB=0\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n\r\n[LetterScores]\r\nA=0\r\n"), std::string::npos);
  EXPECT_NE(text.find("[LengthScores]\r\n1=0\r\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\r\n7=0\r\n\r\n"));
}

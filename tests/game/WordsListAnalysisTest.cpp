/*
 * Tests the figures behind the words list report. AddWord gathers one entry at a time into counts
 * of lengths and letters, and LetterFigure turns a letter's count into its share per thousand.
 * AnalyzeWordsList makes the report text from a whole list, or nothing when there are no letters,
 * and ShowWordsListAnalysis puts up that report or a warning.
 */
#include "game/WordsListAnalysis.h"

#include <gtest/gtest.h>

#include "support/ScriptedDialogs.h"

#include <string>
#include <vector>

namespace {

using TEntries = std::vector<std::string>;

TWordsListAnalysis Analyze(const TEntries& entries) {
  TWordsListAnalysis analysis;
  for (const auto& entry : entries)
    analysis.AddWord(entry);
  return analysis;
}

}  // namespace

TEST(WordsListAnalysisTest, CatDogEmptyLineAndHippopotamusGiveTheExactReport) {
  // The letters are 3 + 3 + 12 = 18, with small ones counted as capitals. A comes twice, 2000 / 18
  // = 111, and O three times, 3000 / 18 = 166. The empty entry and the one of 12 characters make
  // up the two other lengths.
  EXPECT_EQ(AnalyzeWordsList(TEntries{"CAT", "dog", "", "HIPPOPOTAMUS"}),
            "Analyze report:\n\n* Letters = 18\n"
            "* Number of words, by word length: 1 = 0; 2 = 0; 3 = 2; 4 = 0; 5 = 0; 6 = 0; 7 = 0; "
            "8 = 0; 9 = 0; 10 = 0; other lengths = 2;\n"
            "* Letter probabilities (the total is 1000), rounded: A = 111; B = 0; C = 55; D = 55; "
            "E = 0; F = 0; G = 55; H = 55; I = 55; J = 0; K = 0; L = 0; M = 55; N = 0; O = 166; "
            "P = 166; Q = 0; R = 0; S = 55; T = 111; U = 55; V = 0; W = 0; X = 0; Y = 0; Z = 0; ");
}

TEST(WordsListAnalysisTest, NothingToAnalyzeWithoutEntriesOrWithoutLetters) {
  EXPECT_EQ(AnalyzeWordsList(TEntries{}), std::nullopt);
  // These entries have characters but no letters, so the total that the shares are divided by
  // would be 0.
  EXPECT_EQ(AnalyzeWordsList(TEntries{"", "123", "4-5 6"}), std::nullopt);
}

TEST(WordsListAnalysisTest, TenCharactersIsTheLongestCountedLength) {
  const auto analysis = Analyze({"ABCDEFGHIJ", "ABCDEFGHIJK", "A"});
  EXPECT_EQ(analysis.LengthCounts[10], 1);
  EXPECT_EQ(analysis.LengthCounts[1], 1);
  // Slot 0 gathers the lengths outside 1 to 10, here the entry of 11 characters.
  EXPECT_EQ(analysis.LengthCounts[0], 1);
}

TEST(WordsListAnalysisTest, OtherCharactersCountInTheLengthButAreNoLetters) {
  // "é" is one character of two bytes; digits and blanks count as characters.
  const auto analysis = Analyze({"caf\xC3\xA9", "a 1"});
  EXPECT_EQ(analysis.LengthCounts[4], 1);
  EXPECT_EQ(analysis.LengthCounts[3], 1);
  // C, A and F from the first entry and A from the second; the accented letter is not counted as
  // an E.
  EXPECT_EQ(analysis.LettersTotal, 4);
  EXPECT_EQ(analysis.LetterCounts['A' - 'A'], 2);
}

TEST(WordsListAnalysisTest, FiguresAreCutOffPerThousand) {
  const auto once = [](int letters) {
    TWordsListAnalysis analysis;
    // One B among the given number of letters: 1000 / 3000 gives 0, 1000 / 1000 gives 1 and 1000 /
    // 3 gives 333.
    analysis.AddWord("B" + std::string(letters - 1, 'A'));
    return analysis.LetterFigure('B' - 'A');
  };
  EXPECT_EQ(once(3000), 0);
  EXPECT_EQ(once(1000), 1);
  EXPECT_EQ(once(3), 333);
}

TEST(WordsListAnalysisTest, LargeCountsDoNotOverflowTheFigure) {
  TWordsListAnalysis analysis;
  // Times 1000 this is 3,000,000,000, more than a 32-bit int can hold, so the product needs a
  // wider type.
  analysis.LetterCounts[0] = 3'000'000;
  analysis.LettersTotal = 4'000'000;
  EXPECT_EQ(analysis.LetterFigure(0), 750);
}

TEST(WordsListAnalysisTest, TheCommandShowsTheReportOrWarns) {
  TScriptedDialogs dialogs;
  ShowWordsListAnalysis({"dog"});
  ShowWordsListAnalysis({});
  ShowWordsListAnalysis({"42"});
  ASSERT_EQ(dialogs.Boxes.size(), 3u);
  EXPECT_EQ(dialogs.Boxes[0].Caption, "Message");
  EXPECT_TRUE(dialogs.Boxes[0].Text.starts_with("Analyze report:\n\n* Letters = 3\n"));
  for (int i : {1, 2}) {
    EXPECT_EQ(dialogs.Boxes[i].Caption, "Warning");
    EXPECT_EQ(dialogs.Boxes[i].Text, "There is nothing to analyze.");
  }
}

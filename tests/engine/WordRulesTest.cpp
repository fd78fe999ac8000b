/*
 * Checks FindLooseWord, which gives the word that the loose letters form together with the fixed
 * letters in their line, or an empty text if they form none. Boards are drawn as rows of text: a
 * dot is an empty cell, a small letter is loose, a capital is fixed. Each case of the table runs
 * as a test of its own, and two more tests change single cells by hand.
 */
#include "engine/WordRules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "BoardPicture.h"

namespace {

struct TWordCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* Name;
  TPicture Picture;
  std::string Word;
};

// The cases add up to these rules: at least two loose letters, all in one row or column, with no
// empty cell between them; once fixed letters exist, the word must take one in; and no loose
// letter may have a neighbour across the line. X above the loose a of ..ab.. therefore gives
// nothing, while Y above the fixed X of .aXb.. is allowed.
const TWordCase WordCases[] = {
    {"TwoLettersInTheMiddleOfAnEmptyBoard", {"......", "..ab..", "......"}, "AB"},
    {"TwoLettersInTheLastCornerOfAnEmptyBoard", {"......", "......", "....ab"}, "AB"},
    {"ColumnOnAnEmptyBoard", {"......", "..a...", "..b...", "......"}, "AB"},
    {"GapBetweenLooseLetters", {"......", ".a.b..", "......"}, ""},
    {"FixedLetterFillsTheGap", {"......", ".aXb..", "......"}, "AXB"},
    {"SecondGapAfterTheFixedLetter", {"......", ".aX.b.", "......"}, ""},
    {"LooseLettersAroundAFixedWord",
     {"..........", "..........", "..........", "..........", "..........", "...cATs...",
      "..........", "..........", "..........", ".........."},
     "CATS"},
    {"ColumnBelowAFixedLetter",
     {"..........", "..........", "..........", "..........", "..........", "....A.....",
      "....n.....", "....d.....", "..........", ".........."},
     "AND"},
    {"ColumnTakesInEveryLetterAbove",
     {"..........", "..........", "..........", "..........", "....B.....", "....A.....",
      "....n.....", "....d.....", "..........", ".........."},
     "BAND"},
    {"RowTakesInFixedLettersBefore", {"......", "XYab..", "......"}, "XYAB"},
    {"LooseLetterWithALetterAbove", {"..X...", "..ab..", "......"}, ""},
    {"LooseLetterWithALetterBelow", {"......", "..ab..", "...C.."}, ""},
    {"LooseLetterWithALetterBeside", {"..a...", "..bX..", "......"}, ""},
    {"LooseLetterWithALetterOnItsLeft", {"..a...", ".Xb...", "......"}, ""},
    {"FixedLetterInTheWordMayTouchSideways", {"..Y...", ".aXb..", "..Z..."}, "AXB"},
    {"LineOfItsOwnOnceFixedLettersExist", {"X.....", "......", "..ab.."}, ""},
    {"SingleLooseLetterOnAnEmptyBoard", {"......", "..a...", "......"}, ""},
    {"SingleLooseLetterExtendingAFixedWord", {"......", ".XYa..", "......"}, ""},
    {"NeitherOneColumnNorOneRow", {"a.....", ".b....", "......"}, ""},
    {"ColumnZeroAndRowZero", {"a.....", "b.....", "......"}, "AB"},
    {"ColumnZeroWithALetterOnItsRight", {"a.....", "bX....", "......"}, ""},
    {"LastColumnAndLastRow", {"......", "......", ".....a", ".....b"}, "AB"},
    {"RowZero", {"ab....", "......", "......"}, "AB"},
    {"WholeRow", {"......", "abCdef", "......"}, "ABCDEF"},
    {"WholeColumn", {"..a...", "..b...", "..C...", "..d...", "..e..."}, "ABCDE"},
};

class LooseWordTest : public testing::TestWithParam<TWordCase> {};

TEST_P(LooseWordTest, FormsTheOneWordOrNone) {
  const TBoard board = BoardFromPicture(GetParam().Picture);
  std::vector<TBoardPosition> loose = LooseCells(board);
  EXPECT_EQ(FindLooseWord(board, loose), GetParam().Word);
  // The order of the loose letters carries no meaning.
  std::reverse(loose.begin(), loose.end());
  EXPECT_EQ(FindLooseWord(board, loose), GetParam().Word) << "reversed";
}

INSTANTIATE_TEST_SUITE_P(Boards, LooseWordTest, testing::ValuesIn(WordCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(LooseWordEdgeTest, ExtensionStopsAtTheBoardEdge) {
  TBoard board = BoardFromPicture({"......", "abCdef", "......"});
  // The board is six columns wide, so column 6 directly follows the f. If it were taken in, the
  // word would end in Z.
  board.Cells[6][1] = {'Z', false};  // beyond the board in play, never read
  EXPECT_EQ(FindLooseWord(board, LooseCells(board)), "ABCDEF");
}

TEST(LooseWordEdgeTest, TrialPlacementOnACopyLeavesTheOriginal) {
  const TBoard original = BoardFromPicture({"......", ".CAT..", "......"});
  TBoard trial = original;
  // Cells are indexed by column first; CAT covers columns 1 to 3 of row 1, so S and H continue it.
  trial.Cells[4][1] = {'S', true};
  trial.Cells[5][1] = {'H', true};
  const std::vector<TBoardPosition> placed{{4, 1}, {5, 1}};
  EXPECT_EQ(FindLooseWord(trial, placed), "CATSH");
  // The letters are read from the board that is passed in, and there the two placed cells are
  // still empty.
  EXPECT_EQ(FindLooseWord(original, placed), "");
}

}  // namespace

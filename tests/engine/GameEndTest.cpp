// The end of a game: no placement the put-word buttons would take, and no letter change left.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "BoardPicture.h"
#include "GameFixture.h"
#include "engine/BestWords.h"
#include "engine/GameEnd.h"
#include "engine/WordRules.h"

namespace {

struct TEndCase {
  const char* Name;
  TPicture Picture;  // laid from the top left of a 15 x 15 board
  std::string Stock;
  std::vector<std::string> Words;
  bool AllowUnknownWords = false;
  int LetterChanges = 0;
  bool Over = false;
};

TEST(GameEndTest, OverOnlyWithoutAWordToPutAndWithoutALetterChange) {
  const TPicture fullBoard(15, std::string(15, 'X'));
  TPicture oneHole = fullBoard;
  oneHole[7][7] = '.';
  TPicture twoApart = fullBoard;
  twoApart[3][3] = '.';
  twoApart[9][9] = '.';
  // Two cells of row 3 with an X between them, free above and below.
  TPicture twoInARow = fullBoard;
  for (int row = 2; row <= 4; ++row) {
    twoInARow[row][3] = '.';
    twoInARow[row][5] = '.';
  }
  TPicture oneFreeAbove = twoInARow;
  oneFreeAbove[4][5] = 'X';
  const TEndCase cases[] = {
      {"the stock spells the word", {".AT..", "....."}, "CS", {"cats"}, false, 0, false},
      {"a letter below blocks the one cell", {".AT..", "Q...."}, "CS", {"cats"}, false, 0, true},
      {"one letter change left", {".AT..", "Q...."}, "CS", {"cats"}, false, 1, false},
      {"only flipped", {".AT..", "....."}, "CS", {"stac"}, false, 0, false},
      {"loose letters go back to the stock",
       {".AT..", ".....", "....c"},
       "S",
       {"cats"},
       false,
       0,
       false},
      {"no word at all", {".AT.."}, "QQQQQQQ", {"cats"}, false, 0, true},
      {"an empty board and a word", {}, "TACQ", {"act"}, false, 0, false},
      {"an empty board and none", {}, "QQ", {"act"}, false, 0, true},
      {"unknown words: any two letters", {".AT..", "Q...."}, "CS", {}, true, 0, false},
      {"unknown words: one letter is no word", {".AT.."}, "C", {}, true, 0, true},
      {"unknown words: a full board", fullBoard, "ABCDEFG", {}, true, 0, true},
      {"unknown words: one empty cell", oneHole, "ABCDEFG", {}, true, 0, true},
      {"unknown words: two cells apart", twoApart, "ABCDEFG", {}, true, 0, true},
      {"unknown words: two cells of a row", twoInARow, "ABCDEFG", {}, true, 0, false},
      {"unknown words: one of them blocked below", oneFreeAbove, "ABCDEFG", {}, true, 0, true},
  };
  for (const TEndCase& c : cases) {
    TGameState state;
    LayOut(state, c.Picture);
    SetStock(state, c.Stock);
    state.SetAllowUnknownWords(c.AllowUnknownWords);
    state.SetLetterChangesCount(c.LetterChanges);
    TDictionary dictionary;
    dictionary.WordsList.Assign(c.Words);
    TLexicon lexicon;
    lexicon.Build(dictionary.WordsList);
    EXPECT_EQ(IsGameOver(state, dictionary, lexicon), c.Over) << c.Name;
  }
}

class GameEndSummaryTest : public GameFixture {};

TEST_F(GameEndSummaryTest, TheSummaryCountsTheWordsAndKeepsTheBestAndTheLongest) {
  UseScores({{'C', 3}, {'A', 1}, {'T', 1}, {'S', 1}, {'X', 8}}, {{2, 2}, {3, 5}});
  Game.Dictionary().WordsList.Assign({"cat", "ax", "as"});
  SetStock(Game, "CATXS..");
  ASSERT_EQ(Game.PlaceStockLetter(0, 3, 3), TMoveOutcome::Done);
  ASSERT_EQ(Game.PlaceStockLetter(1, 4, 3), TMoveOutcome::Done);
  ASSERT_EQ(Game.PlaceStockLetter(2, 5, 3), TMoveOutcome::Done);
  ASSERT_EQ(Game.PutWord(false), TPutWordOutcome::Accepted);  // CAT: 3 + 1 + 1 + 5
  SetStock(Game, "XS.....");
  ASSERT_EQ(Game.PlaceStockLetter(0, 4, 4), TMoveOutcome::Done);
  ASSERT_EQ(Game.PlaceStockLetter(1, 4, 5), TMoveOutcome::Done);
  ASSERT_EQ(Game.PutWord(false), TPutWordOutcome::Accepted);  // AXS, unknown: 8 + 1 + 2
  SetStock(Game, "S......");
  ChangeState(Game, [](TGameState& state) { state.SetUndosCount(2); });
  const TGameSummary summary = SummaryOf(Game.State());
  EXPECT_EQ(summary, (TGameSummary{21, 2, "AXS", 11, "CAT", 0, 2}));
}

// The quick checks against trying every placement on small random boards.
class GameEndAgreementTest : public testing::Test {
 protected:
  std::mt19937 Random{28};

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Random); }

  TBoard MakeBoard(int percentFilled) {
    TBoard board;
    board.ColumnsCount = Pick(3, 6);
    board.RowsCount = Pick(3, 6);
    for (int column = 0; column < board.ColumnsCount; ++column) {
      for (int row = 0; row < board.RowsCount; ++row) {
        if (Pick(1, 100) <= percentFilled)
          board.At(column, row) = {static_cast<char>('A' + Pick(0, 2)), false};
      }
    }
    return board;
  }

  // Every set of two or three empty cells of one line, laid loose: does any form a word?
  static bool AnyLaidLettersFormAWord(const TBoard& board, int most) {
    for (const bool across : {true, false}) {
      const int lines = across ? board.RowsCount : board.ColumnsCount;
      const int length = across ? board.ColumnsCount : board.RowsCount;
      for (int line = 0; line < lines; ++line) {
        const auto at = [&](int i) {
          return across ? TBoardPosition{i, line} : TBoardPosition{line, i};
        };
        for (int a = 0; a < length; ++a) {
          for (int b = a + 1; b < length; ++b) {
            if (Forms(board, {at(a), at(b)}))
              return true;
            for (int c = b + 1; most >= 3 && c < length; ++c) {
              if (Forms(board, {at(a), at(b), at(c)}))
                return true;
            }
          }
        }
      }
    }
    return false;
  }

  static bool Forms(TBoard board, const std::vector<TBoardPosition>& cells) {
    for (const TBoardPosition p : cells) {
      if (!board.Cell(p).IsEmpty())
        return false;
      board.At(p.Column, p.Row) = {'Z', true};
    }
    return !FindLooseWord(board, cells).empty();
  }
};

TEST_F(GameEndAgreementTest, AnyWordIsFoundExactlyWhereTryingEveryPlacementFindsOne) {
  TDictionary dictionary;
  dictionary.WordsList.Assign({"ab", "ba", "abc", "cab", "bca", "aab", "cc"});
  TLexicon lexicon;
  lexicon.Build(dictionary.WordsList);
  int formed = 0;
  int known = 0;
  for (int n = 0; n < 3000; ++n) {
    const TBoard board = MakeBoard(Pick(10, 90));
    const bool any = AnyLaidLettersFormAWord(board, 3);
    ASSERT_EQ(CanFormAnyWord(board, 2), any) << "board " << n;
    formed += any ? 1 : 0;
    std::string stock;
    for (int slot = Pick(0, 4); slot > 0; --slot)
      stock += static_cast<char>('A' + Pick(0, 2));
    const bool found = !FindBestPlacements(board, stock, dictionary, lexicon, 1).empty();
    ASSERT_EQ(CanLayAnyWord(board, stock, dictionary, lexicon), found) << "board " << n;
    known += found ? 1 : 0;
  }
  // Both answers must have come up often, or the walk proves little.
  EXPECT_GT(formed, 300);
  EXPECT_LT(formed, 2700);
  EXPECT_GT(known, 300);
  EXPECT_LT(known, 2700);
}

}  // namespace

// The search against the game's own rules: whatever it offers, the game accepts and scores as
// offered, and on boards small enough to try every placement it misses nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/BestWords.h"
#include "engine/Game.h"
#include "engine/WordRules.h"
#include "foundation/Text.h"

namespace {

struct TSetting {
  std::vector<std::string> Words;
  TDictionary Scores;
  std::string Stock;  // one char a slot, 0 for an empty one
};

class BestWordsAgreementTest : public testing::Test {
 protected:
  // The seed is fixed and each test gets a fresh fixture, so a failure comes back on the next run.
  // An added, dropped or moved Pick changes every board after it, and with them the counts the
  // tests check at their end.
  std::mt19937 Random{16};

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Random); }
  char PickLetter(int alphabet) { return static_cast<char>('A' + Pick(0, alphabet - 1)); }

  // Words of few letters, so that they cross the board's letters often; some in small
  // letters, as a words list may hold them. Length bonuses that do not grow with the
  // length, so that no bound may take that for granted.
  TSetting MakeSetting(int alphabet, int wordsCount, int stockCount) {
    TSetting setting;
    for (int n = 0; n < wordsCount; ++n) {
      std::string word;
      for (int length = Pick(2, 6); length > 0; --length)
        word += PickLetter(alphabet);
      if (Pick(0, 3) == 0)
        word = FoldCase(word);
      setting.Words.push_back(word);
    }
    for (int& score : setting.Scores.LetterScores)
      score = Pick(0, 9);
    for (int& score : setting.Scores.LengthScores)
      score = Pick(0, 20);
    for (int slot = 0; slot < StockSize; ++slot)
      setting.Stock += slot < stockCount ? PickLetter(alphabet) : '\0';
    // The empty slots were appended behind the letters; shuffling spreads them, so the search also
    // meets gaps before and between letters.
    std::shuffle(setting.Stock.begin(), setting.Stock.end(), Random);
    return setting;
  }

  TBoard MakeBoard(int columns, int rows, int alphabet, int percentFilled) {
    TBoard board;
    board.ColumnsCount = columns;
    board.RowsCount = rows;
    for (int column = 0; column < columns; ++column) {
      for (int row = 0; row < rows; ++row) {
        // Pick gives at least 1, so 0 percent leaves the board empty. The letters are fixed ones,
        // never loose.
        if (Pick(1, 100) <= percentFilled)
          board.At(column, row) = {PickLetter(alphabet), false};
      }
    }
    return board;
  }
};

// Lays the placement through the moves a player makes and puts the word, unknown words
// refused: the game must take it with exactly the word and the score offered.
void ExpectGameAccepts(const TBoard& board, const TSetting& setting, const TPlacement& placement) {
  TGame game;
  TGameState state;
  state.SetBoardSize(board.ColumnsCount, board.RowsCount);
  for (int column = 0; column < board.ColumnsCount; ++column) {
    for (int row = 0; row < board.RowsCount; ++row)
      state.SetCell(column, row, board.Cells[column][row]);
  }
  for (int slot = 0; slot < StockSize; ++slot)
    state.SetStockLetter(slot, setting.Stock[static_cast<std::size_t>(slot)]);
  game.TakeState(state);
  game.Dictionary().LetterScores = setting.Scores.LetterScores;
  game.Dictionary().LengthScores = setting.Scores.LengthScores;
  game.Dictionary().WordsList.Assign(setting.Words);
  // This follows TakeState because the flag is part of the state and would be replaced by the one
  // stored there.
  game.SetAllowUnknownWords(false);
  for (const TPlacedLetter& letter : placement.Letters) {
    // A failed ASSERT leaves only this function, not the test that called it; the caller goes on
    // with its next placement.
    ASSERT_EQ(game.StockLetter(letter.Slot), letter.Letter);
    ASSERT_EQ(game.PlaceStockLetter(letter.Slot, letter.Position.Column, letter.Position.Row),
              TMoveOutcome::Done);
  }
  const std::string read = game.GetLooseWord();
  // The game reads the loose word in board order. For a flipped placement of STAR it reads RATS,
  // which has to be turned round before comparing.
  EXPECT_EQ(placement.Flipped ? ReverseText(read) : read, placement.Word);
  EXPECT_EQ(game.LooseWordScore(), placement.Score);
  EXPECT_EQ(game.PutWord(placement.Flipped), TPutWordOutcome::Accepted) << placement.Word;
  // The state was built without a score, so the total after one word is that word's score alone.
  EXPECT_EQ(game.Score(), placement.Score);
}

TEST_F(BestWordsAgreementTest, TheGameTakesEveryPlacementOnRandomBoards) {
  int boards = 0;
  int placements = 0;
  int withoutPlacement = 0;
  for (const int percentFilled : {0, 3, 12, 30, 55}) {
    for (int n = 0; n < 60; ++n) {
      const int alphabet = Pick(3, 8);
      const TSetting setting = MakeSetting(alphabet, Pick(5, 120), Pick(0, 7));
      const TBoard board = MakeBoard(Pick(MinBoardSize, MaxBoardSize),
                                     Pick(MinBoardSize, MaxBoardSize), alphabet, percentFilled);
      TWordsList list;
      list.Assign(setting.Words);
      TLexicon lexicon;
      lexicon.Build(list);
      // Only the four best are asked for; that nothing is missed is the other test's concern.
      const std::vector<TPlacement> best =
          FindBestPlacements(board, setting.Stock, setting.Scores, lexicon, 4);
      for (const TPlacement& placement : best) {
        SCOPED_TRACE(placement.Word);
        ExpectGameAccepts(board, setting, placement);
      }
      EXPECT_TRUE(std::is_sorted(best.begin(), best.end(), IsBetterPlacement));
      ++boards;
      placements += static_cast<int>(best.size());
      withoutPlacement += best.empty() ? 1 : 0;
    }
  }
  // The boards must not all be of one kind.
  EXPECT_EQ(boards, 300);
  // Without these floors the loop could pass with hardly a placement to check, or without ever
  // meeting a board that has none.
  EXPECT_GT(placements, 500);
  EXPECT_GT(withoutPlacement, 20);
}

// The best score and letter count of each word that any placement can lay, found by trying
// every set of empty cells in every line with every order of the stock's letters.
using TWordBests = std::map<std::string, std::pair<int, int>>;

// Run goes through the rows and then the columns; TryLine picks the cells, Fill lays letters into
// them by backtracking and Judge keeps the best result for each word. The work grows exponentially
// with the line length and the stock, so it suits small boards only. The board, setting and list
// are held by reference and must outlive the object.
class TEveryPlacement final {
 public:
  TEveryPlacement(const TBoard& board, const TSetting& setting, const TWordsList& list)
      : Board(board), Setting(setting), List(list) {}

  TWordBests Run() {
    for (int row = 0; row < Board.RowsCount; ++row)
      TryLine({0, row}, {1, 0}, Board.ColumnsCount);
    for (int column = 0; column < Board.ColumnsCount; ++column)
      TryLine({column, 0}, {0, 1}, Board.RowsCount);
    return Bests;
  }

 private:
  void TryLine(TBoardPosition first, TBoardPosition step, int length) {
    // Each bit of cells stands for one cell of the line: 5, binary 101, picks the first and the
    // third. A line of 6 cells gives 63 choices. Gaps are allowed, since fixed letters may fill
    // them.
    for (unsigned cells = 1; cells < (1u << length); ++cells) {
      Cells.clear();
      for (int i = 0; i < length; ++i) {
        if ((cells & (1u << i)) != 0)
          Cells.push_back({first.Column + step.Column * i, first.Row + step.Row * i});
      }
      const bool allEmpty = std::all_of(Cells.begin(), Cells.end(),
                                        [&](TBoardPosition p) { return Board.Cell(p).IsEmpty(); });
      if (Cells.size() >= 2 && allEmpty)
        Fill(0, 0);
    }
  }

  // usedSlots marks the slots already laid, one bit each, so a letter is used once while equal
  // letters in two slots can both be used. With more cells than letters the recursion runs dry and
  // never reaches Judge.
  void Fill(std::size_t cell, unsigned usedSlots) {
    if (cell == Cells.size()) {
      Judge();
      return;
    }
    for (std::size_t slot = 0; slot < Setting.Stock.size(); ++slot) {
      const char letter = Setting.Stock[slot];
      if (letter == 0 || (usedSlots & (1u << slot)) != 0)
        continue;
      Trial.At(Cells[cell].Column, Cells[cell].Row) = {letter, true};
      Fill(cell + 1, usedSlots | (1u << slot));
      // Only cells that are empty on the board are chosen, so clearing the cell restores Trial
      // exactly for the next letter.
      Trial.At(Cells[cell].Column, Cells[cell].Row) = {};
    }
  }

  void Judge() {
    // Whether the letters form one valid word is left to the game's own rule; an empty result
    // drops the attempt.
    const std::string read = FindLooseWord(Trial, Cells);
    if (read.empty())
      return;
    const int score = ScoreLooseLetters(Trial, Cells, Setting.Scores);
    const int count = static_cast<int>(Cells.size());
    // A word may be read either way, as the search may offer it flipped. A palindrome is looked up
    // twice, which changes nothing.
    for (const std::string& word : {read, ReverseText(read)}) {
      if (!List.Contains(word))
        continue;
      auto [place, added] = Bests.try_emplace(word, score, count);
      // Pairs compare by score first, then by letter count: {7, 3} replaces {7, 2}, and {8, 2}
      // replaces both.
      place->second = std::max(place->second, {score, count});
    }
  }

  const TBoard& Board;
  const TSetting& Setting;
  const TWordsList& List;
  // Initialised from the member Board, so it has to stay declared after it.
  TBoard Trial = Board;
  std::vector<TBoardPosition> Cells;
  TWordBests Bests;
};

TEST_F(BestWordsAgreementTest, OnSmallBoardsNoPlacementIsMissed) {
  int withWords = 0;
  int withoutWords = 0;
  for (const int percentFilled : {0, 10, 25, 45}) {
    for (int n = 0; n < 12; ++n) {
      const int alphabet = Pick(2, 5);
      const TSetting setting = MakeSetting(alphabet, Pick(4, 40), Pick(2, 5));
      // A TGame holds its board to at least 10 cells a side, so boards this small go straight to
      // the search.
      const TBoard board = MakeBoard(Pick(3, 6), Pick(3, 6), alphabet, percentFilled);
      TWordsList list;
      list.Assign(setting.Words);
      TLexicon lexicon;
      lexicon.Build(list);

      const TWordBests expected = TEveryPlacement(board, setting, list).Run();
      // The list has at most 40 words, so a limit of 1000 cuts nothing off as long as each word is
      // offered once.
      const std::vector<TPlacement> found =
          FindBestPlacements(board, setting.Stock, setting.Scores, lexicon, 1000);
      TWordBests bests;
      for (const TPlacement& placement : found)
        bests[placement.Word] = {placement.Score, static_cast<int>(placement.Letters.size())};
      EXPECT_EQ(bests, expected);
      const std::optional<TPlacement> first =
          FindBestPlacement(board, setting.Stock, setting.Scores, lexicon);
      ASSERT_EQ(first.has_value(), !expected.empty());
      if (first) {
        EXPECT_EQ(*first, found.front());
      }
      (expected.empty() ? withoutWords : withWords) += 1;
    }
  }
  // Of the 48 boards, enough must have a word and enough must have none for the comparison to mean
  // something.
  EXPECT_GT(withWords, 15);
  EXPECT_GT(withoutWords, 3);
}

}  // namespace

/*
 * Plays a long pseudo-random walk of moves and checks the whole game after each one. Act picks a
 * move, aimed by the Pick helpers at places where words can form, and compares the state with a
 * copy taken beforehand if the move is refused. CheckInvariants then compares the loose letters,
 * the stock, the buttons and what the view was told with the game itself. The test starts a new
 * game at intervals and finally checks the counters of completed moves, so that a walk of mere
 * refusals cannot pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "GameFixture.h"
#include "foundation/MyMath.h"

namespace {

class GamePropertyTest : public GameFixture {
 protected:
  // A fixed seed repeats the same walk on each run with the same library, so the action number in
  // a failure message leads back to the same move.
  std::mt19937 Random{20261222};
  // These four count completed moves only; the test compares them with minimums at the end.
  int Accepted = 0;
  int Redrawn = 0;
  int Changed = 0;
  int Returned = 0;

  // Gives 0 to count - 1, so count must be at least 1.
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(Random); }

  void StartNewGame() {
    // The sides are drawn apart, so boards need not be square; each is MinBoardSize to
    // MinBoardSize + 20.
    Game.StartGame(MinBoardSize + Pick(21), MinBoardSize + Pick(21));
    Game.DealNewStock();
  }

  int PickSlot(bool withLetter) {
    std::vector<int> slots;
    for (int slot = 0; slot < StockSize; ++slot) {
      if ((Game.StockLetter(slot) != 0) == withLetter)
        slots.push_back(slot);
    }
    // With no slot of the wanted kind, any slot will do: the move is then one the game has to
    // refuse.
    return slots.empty() ? Pick(StockSize) : slots[Pick(static_cast<int>(slots.size()))];
  }

  TBoardPosition PickLoose() {
    const auto loose = Game.LooseLetters();
    // Without loose letters a random cell stands in, which also tries moves from empty and fixed
    // cells.
    if (loose.empty())
      return {Pick(Game.ColumnsCount()), Pick(Game.RowsCount())};
    return loose[Pick(static_cast<int>(loose.size()))];
  }

  TBoardPosition Neighbour(TBoardPosition p) {
    // Turns 0 or 1 into -1 or 1. The result may be occupied or off the board, and callers pass it
    // on unchecked.
    const int step = Pick(2) * 2 - 1;
    return Pick(2) ? TBoardPosition{p.Column + step, p.Row}
                   : TBoardPosition{p.Column, p.Row + step};
  }

  // Continues the line from a letter beside p through p.
  TBoardPosition AwayFromItsNeighbour(TBoardPosition p) {
    for (const TBoardPosition d : {TBoardPosition{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      if (!Game.Cell(p.Column - d.Column, p.Row - d.Row).IsEmpty()) {
        return {p.Column + d.Column, p.Row + d.Row};
      }
    }
    return Neighbour(p);
  }

  // Mostly where the loose letters would grow into a line that joins the board, so that words
  // do form; now and then just off the board, where every drop must be refused.
  TBoardPosition PickTarget() {
    if (Pick(10) == 0) {
      // One step outside: column -1 or ColumnsCount(), or the same for rows, with the other
      // coordinate within the board.
      return Pick(2) ? TBoardPosition{Pick(2) ? -1 : Game.ColumnsCount(), Pick(Game.RowsCount())}
                     : TBoardPosition{Pick(Game.ColumnsCount()), Pick(2) ? -1 : Game.RowsCount()};
    }
    const auto loose = Game.LooseLetters();
    if (loose.size() >= 2) {
      // Ordered by column, then row, the extremes are the two ends of a straight line of loose
      // letters. For (4, 4) and (6, 4) the target is (3, 4) or (7, 4). The letters need not lie in
      // a line; the target is then just another cell to try.
      const auto [low, high] =
          std::minmax_element(loose.begin(), loose.end(), [](TBoardPosition a, TBoardPosition b) {
            return std::tie(a.Column, a.Row) < std::tie(b.Column, b.Row);
          });
      const bool inColumn = low->Column == high->Column;
      if (Pick(2))
        return inColumn ? TBoardPosition{low->Column, low->Row - 1}
                        : TBoardPosition{low->Column - 1, low->Row};
      return inColumn ? TBoardPosition{high->Column, high->Row + 1}
                      : TBoardPosition{high->Column + 1, high->Row};
    }
    if (loose.size() == 1)
      return Neighbour(loose.front());
    // No letter is loose here, so those collected are fixed ones, and a letter laid beside one can
    // form a word with it.
    std::vector<TBoardPosition> letters;
    for (int column = 0; column < Game.ColumnsCount(); ++column) {
      for (int row = 0; row < Game.RowsCount(); ++row) {
        if (!Game.Cell(column, row).IsEmpty())
          letters.push_back({column, row});
      }
    }
    if (letters.empty())
      return {Pick(Game.ColumnsCount()), Pick(Game.RowsCount())};
    return Neighbour(letters[Pick(static_cast<int>(letters.size()))]);
  }

  // Cases 0..11 of Act, weighted towards placing letters and putting words.
  int PickAction() {
    // The weights add up to 38: placing has 16 of them and putting a word 12.
    static constexpr std::array<int, 12> weights{4, 4, 4, 4, 3, 3, 2, 4, 4, 4, 1, 1};
    return std::discrete_distribution<int>(weights.begin(), weights.end())(Random);
  }

  // One random action; refused ones must change nothing.
  void Act() {
    // The player may switch adding words on or off before any move; that is no move itself.
    Game.SetAddToWordsList(Pick(2) == 0);
    // A copy of the whole game; the words list is the dictionary's, so it is counted apart.
    const TGameState before = Game.State();
    // Taken after the switch above and before the move, so that only the move can make a
    // difference.
    const int wordsBefore = Game.Dictionary().WordsList.Count();
    bool refused = false;
    int action = PickAction();
    // A turn that has gone astray is mostly taken back, letter by letter; a word that has
    // formed is mostly put.
    const bool formsWord = !Game.GetLooseWord().empty();
    // Two times in three the turn is taken back by one letter. Otherwise scattered letters would
    // block words for long stretches.
    if (Game.LooseLettersCount() >= 2 && !formsWord && Pick(3) != 0)
      action = 5;
    // Forced one time in three. With the 12 in 38 chance of the ordinary pick, a formed word is
    // put in about 54 of 100 cases.
    if (formsWord && Pick(3) == 0)
      action = 7;
    switch (action) {
      case 0:
      case 1:
      case 2:
      case 3: {
        const TBoardPosition target = PickTarget();
        refused = Game.PlaceStockLetter(PickSlot(true), target.Column, target.Row) ==
                  TMoveOutcome::Refused;
        break;
      }
      case 4: {
        const TBoardPosition from = PickLoose();
        const TBoardPosition to = PickTarget();
        refused =
            Game.MoveBoardLetter(from.Column, from.Row, to.Column, to.Row) == TMoveOutcome::Refused;
        break;
      }
      case 5: {
        const TBoardPosition from = PickLoose();
        // The slot is normally an empty one, as a letter can only return to such a slot.
        refused =
            Game.ReturnBoardLetter(from.Column, from.Row, PickSlot(false)) == TMoveOutcome::Refused;
        Returned += refused ? 0 : 1;
        break;
      }
      case 6:
        refused = Game.MoveStockLetter(Pick(StockSize), Pick(StockSize)) == TMoveOutcome::Refused;
        break;
      case 7:
      case 8:
      case 9: {
        const TPutWordOutcome outcome = Game.PutWord(Pick(2) == 0);
        // Only NoWord promises an untouched game here; an accepted word changes the score, the
        // board and the stock.
        refused = outcome == TPutWordOutcome::NoWord;

        Accepted += outcome == TPutWordOutcome::Accepted ? 1 : 0;
        break;
      }
      case 10:
        refused = Game.NewStockLetters() == TMoveOutcome::Refused;
        Redrawn += refused ? 0 : 1;
        break;
      default:
        refused = Game.ChangeLetter(Pick(StockSize), static_cast<char>('A' + Pick(26))) ==
                  TMoveOutcome::Refused;
        Changed += refused ? 0 : 1;
        break;
    }
    if (refused) {
      ASSERT_EQ(Game.State(), before) << "a refused move changed the game";
      ASSERT_EQ(Game.Dictionary().WordsList.Count(), wordsBefore) << "a refused word was added";
    }
  }

  void CheckInvariants() {
    // Multisets rather than sets, so that a position listed twice does not pass for one loose
    // cell.
    std::multiset<std::tuple<int, int>> listed;
    for (const TBoardPosition p : Game.LooseLetters())
      listed.insert({p.Column, p.Row});
    std::multiset<std::tuple<int, int>> looseCells;
    // Runs over the whole array and not just the board in play, to catch letters written beyond
    // its edges.
    for (int column = 0; column < MaxBoardSize; ++column) {
      for (int row = 0; row < MaxBoardSize; ++row) {
        const TBoardCell cell = Game.Board().Cells[column][row];
        if (cell.IsLoose())
          looseCells.insert({column, row});
        if (column >= Game.ColumnsCount() || row >= Game.RowsCount()) {
          ASSERT_TRUE(cell.IsEmpty()) << "off the board at " << column << ", " << row;
        }
      }
    }
    ASSERT_EQ(listed, looseCells);
    // Holds after each move because an accepted word refills the stock: a letter is either in a
    // slot or loose on the board.
    ASSERT_EQ(Game.LooseLettersCount() + Game.StockLettersCount(), StockSize);
    ASSERT_EQ(PutWordButtonsOn(), Game.LooseLettersCount() >= 2);
    ASSERT_EQ(NewStockLettersOn(), Game.LetterChangesCount() > 0);
    // The view's copy is built from announcements, so a cell changed silently differs here.
    ASSERT_TRUE(View.ShownBoard.Cells == Game.Board().Cells) << "a change went unannounced";
    std::array<char, StockSize> stock{};
    for (int slot = 0; slot < StockSize; ++slot)
      stock[slot] = Game.StockLetter(slot);
    ASSERT_EQ(View.ShownStock, stock) << "a stock change went unannounced";
  }
};

TEST_F(GamePropertyTest, RandomPlayKeepsTheGameConsistent) {
  // Seeds the shared generator as well; the fixture's own Random does not drive it.
  Math.Seed(4242);
  std::array<int, LettersCount> weights{};
  // Each weight is 1 to 100, never 0, so no letter is ruled out. They are set before the first
  // stock is dealt.
  for (int& weight : weights)
    weight = 1 + Pick(100);
  Game.Dictionary().LetterProbabilities = weights;
  for (int action = 0; action < 20000; ++action) {
    // True for action 0 too, so the first move already has a dealt stock; 20000 actions make 40
    // games.
    if (action % 500 == 0)
      StartNewGame();
    // A failed ASSERT leaves only the function it stands in. This wrapper ends the test as well,
    // at the first broken action.
    ASSERT_NO_FATAL_FAILURE(Act()) << "action " << action;
    ASSERT_NO_FATAL_FAILURE(CheckInvariants()) << "action " << action;
  }
  // The walk must have reached every kind of move, or it proves little.
  EXPECT_GT(Accepted, 200);
  EXPECT_GT(Redrawn, 100);
  EXPECT_GT(Changed, 100);
  EXPECT_GT(Returned, 1000);
}

}  // namespace

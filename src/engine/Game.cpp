#include "engine/Game.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/WordRules.h"
#include "foundation/MyMath.h"
#include "foundation/Text.h"

namespace {

bool AllAlong(std::span<const TBoardPosition> loose, bool column) {
  const TBoardPosition first = loose.front();
  return std::all_of(loose.begin(), loose.end(), [&](TBoardPosition p) {
    return column ? p.Column == first.Column : p.Row == first.Row;
  });
}

// Asked only once the word rules found no word, so the first rule the letters break, in the
// order the rules try them, is the reason.
TNoWordReason WhyNoWord(const TBoard& board, std::span<const TBoardPosition> loose) {
  if (loose.size() < 2)
    return TNoWordReason::TooFewLetters;
  const bool column = AllAlong(loose, true);
  if (!column && !AllAlong(loose, false))
    return TNoWordReason::NotInOneLine;
  const TBoardPosition first = loose.front();
  const TBoardPosition across = column ? TBoardPosition{1, 0} : TBoardPosition{0, 1};
  int lowest = column ? first.Row : first.Column;
  int highest = lowest;
  for (const TBoardPosition p : loose) {
    if (board.HoldsLetter(p.Column - across.Column, p.Row - across.Row) ||
        board.HoldsLetter(p.Column + across.Column, p.Row + across.Row))
      return TNoWordReason::LetterAlongside;
    lowest = std::min(lowest, column ? p.Row : p.Column);
    highest = std::max(highest, column ? p.Row : p.Column);
  }
  for (int along = lowest; along <= highest; ++along) {
    if (!board.HoldsLetter(column ? first.Column : along, column ? along : first.Row))
      return TNoWordReason::GapInLine;
  }
  return TNoWordReason::NotJoined;
}

}  // namespace

TGame::TGame(IGameView* view) : View(view) {}

bool TGame::BoardHasNoFixedLetters(int columns, int rows) const {
  return Board().HasNoFixedLetters(columns, rows);
}

// --- Starting, loading and sizing

void TGame::SetBoardSize(int columns, int rows) {
  GameState.SetBoardSize(columns, rows);
  if (View)
    View->BoardSizeChanged();
  ShowPutWordButtons();
}

void TGame::StartGame(int columns, int rows) {
  ClearGame();
  SetBoardSize(columns, rows);
  ClearBoard();
  // Has to follow ClearGame, which sets the count to 0. The stock is left alone here; DealNewStock
  // fills it.
  GameState.LetterChanges = InitialLetterChangesCount();
  ShowLetterChanges();
  GameState.GameScore = 0;
  ShowScore(0);
  ShowLetterScore(0);
}

void TGame::DealNewStock() {
  ClearStockLetters();
  FillStockLetters();
  // Must come last, because FillStockLetters marks the game as modified.
  GameState.Modified = false;
}

void TGame::TakeState(TGameState state) {
  GameState = std::move(state);
  if (View) {
    // The state was replaced whole, past PutStockLetter and its notifications, so the view is told
    // of the size and every slot here.
    View->BoardSizeChanged();
    for (int slot = 0; slot < StockSize; ++slot)
      View->StockLetterChanged(slot);
  }
  ShowLetterChanges();
  ShowHintsCount();
  ShowPutWordButtons();
}

// --- Elementary steps

void TGame::ShowHintsCount() {
  if (View)
    View->ShowHintsCount(GameState.Hints);
}

void TGame::ClearGame() {
  GameState.Modified = false;
  if (View) {
    View->ShowWordsCount(std::nullopt);
    View->ShowWordLookUp(std::nullopt);
  }
  GameState.LetterChanges = 0;
  ShowLetterChanges();
  GameState.ForgetRecords();
  ShowHintsCount();
  GameState.GameScore = 0;
  if (View)
    View->ShowScore(std::nullopt);
  ShowLetterScore(0);
}

void TGame::ClearBoard() {
  // Runs over the whole array, so letters outside the board in play go too; PaintCell skips those.
  for (int column = 0; column < MaxBoardSize; ++column) {
    for (int row = 0; row < MaxBoardSize; ++row) {
      if (!GameState.GameBoard.Cells[column][row].IsEmpty())
        SetBoardCell(column, row, {});
    }
  }
  ForgetLooseLetters();
}

void TGame::ForgetLooseLetters() {
  GameState.ForgetLooseLetters();
  ShowPutWordButtons();
}

void TGame::AddLooseLetter(int column, int row) {
  GameState.AddLooseLetter(column, row);
  ShowPutWordButtons();
}

void TGame::RemoveLooseLetter(int column, int row) {
  const int before = LooseLettersCount();
  GameState.RemoveLooseLetter(column, row);
  // The state's method bypasses SetBoardCell, so the repaint is done here, and only when a shorter
  // list shows that a letter was taken off.
  if (LooseLettersCount() != before)
    PaintCell(column, row);
  ShowPutWordButtons();
}

void TGame::FixLooseLetters() {
  for (const TBoardPosition p : LooseLetters()) {
    TBoardCell cell = Board().Cell(p);
    cell.Loose = false;
    SetBoardCell(p.Column, p.Row, cell);
  }
  // The list is dropped only after the loop that reads its positions.
  ForgetLooseLetters();
}

// --- The stock

void TGame::ClearStockLetters() {
  for (int slot = 0; slot < StockSize; ++slot)
    PutStockLetter(slot, 0);
}

std::optional<char> TGame::DrawLetter() {
  const int index = GameState.Day
                        ? DrawDayLetterIndex(*GameState.Day, Words.LetterProbabilities)
                        : GetWeightedRandomIndex(LettersCount, Words.LetterProbabilities.data());
  if (index < 0)
    return std::nullopt;
  return static_cast<char>('A' + index);
}

void TGame::FillStockLetters() {
  GameState.Modified = true;
  for (int slot = 0; slot < StockSize; ++slot) {
    if (StockLetter(slot) != 0)
      continue;
    if (const auto letter = DrawLetter())
      PutStockLetter(slot, *letter);
  }
}

void TGame::ShowLetterChanges() {
  if (View) {
    View->EnableNewStockLetters(CanNewStockLetters());
    View->ShowLetterChanges(LetterChangesCount());
  }
}

TMoveOutcome TGame::NewStockLetters() {
  if (!CanNewStockLetters())
    return TMoveOutcome::Refused;
  // The discarded letters are gone; the stock gets seven fresh ones.
  for (const TBoardPosition p : LooseLetters())
    SetBoardCell(p.Column, p.Row, {});
  // Emptied first, because FillStockLetters draws only for slots that hold 0.
  ClearStockLetters();
  FillStockLetters();
  ForgetLooseLetters();
  --GameState.LetterChanges;
  ShowLetterChanges();
  ShowScore(0);
  return TMoveOutcome::Done;
}

bool TGame::CanChangeLetter(int slot) const {
  return LetterChangesCount() > 0 && StockLetter(slot) != 0;
}

TMoveOutcome TGame::ChangeLetter(int slot, char letter) {
  if (!CanChangeLetter(slot) || LetterIndex(letter) < 0)
    return TMoveOutcome::Refused;
  GameState.Modified = true;
  PutStockLetter(slot, letter);
  --GameState.LetterChanges;
  ShowLetterChanges();
  return TMoveOutcome::Done;
}

// --- Moving letters

bool TGame::CanPlaceStockLetter(int slot, int column, int row) const {
  // Contains is needed beside IsEmpty, as Cell reads as empty outside the board in play.
  return StockLetter(slot) != 0 && Board().Contains(column, row) && Cell(column, row).IsEmpty() &&
         LooseLettersCount() < MaxLooseLetters;
}

TMoveOutcome TGame::PlaceStockLetter(int slot, int column, int row) {
  if (!CanPlaceStockLetter(slot, column, row))
    return TMoveOutcome::Refused;
  // The letter is copied to the board before its slot is cleared, and it joins the loose list
  // before the score is worked out from that list.
  SetBoardCell(column, row, {StockLetter(slot), true});
  AddLooseLetter(column, row);
  PutStockLetter(slot, 0);
  ShowScore(LooseWordScore());
  GameState.Modified = true;
  return TMoveOutcome::Done;
}

bool TGame::CanMoveBoardLetter(int fromColumn, int fromRow, int toColumn, int toRow) const {
  // Moving a letter onto its own cell is refused as well, since that cell is not empty.
  return Cell(fromColumn, fromRow).IsLoose() && Board().Contains(toColumn, toRow) &&
         Cell(toColumn, toRow).IsEmpty();
}

TMoveOutcome TGame::MoveBoardLetter(int fromColumn, int fromRow, int toColumn, int toRow) {
  if (!CanMoveBoardLetter(fromColumn, fromRow, toColumn, toRow))
    return TMoveOutcome::Refused;
  // The whole cell is copied, so the letter stays loose; the source is emptied only afterwards,
  // and then the list follows.
  SetBoardCell(toColumn, toRow, Cell(fromColumn, fromRow));
  SetBoardCell(fromColumn, fromRow, {});
  GameState.MoveLooseLetter(fromColumn, fromRow, toColumn, toRow);
  GameState.Modified = true;
  return TMoveOutcome::Done;
}

bool TGame::CanReturnBoardLetter(int column, int row, int slot) const {
  return Cell(column, row).IsLoose() && slot >= 0 && slot < StockSize && StockLetter(slot) == 0;
}

TMoveOutcome TGame::ReturnBoardLetter(int column, int row, int slot) {
  if (!CanReturnBoardLetter(column, row, slot))
    return TMoveOutcome::Refused;
  // Read from the board before RemoveLooseLetter takes the letter off it.
  PutStockLetter(slot, Cell(column, row).Letter);
  RemoveLooseLetter(column, row);
  ShowScore(LooseWordScore());
  return TMoveOutcome::Done;
}

bool TGame::CanLayHint(const TPlacement& placement) const {
  // The placement's slots refer to the stock with the loose letters taken back, so the check runs
  // on such a copy and the game itself stays untouched. Loose letters left in the copy mean the
  // stock had no room for them.
  const TGameState start = WithLooseLettersInStock(GameState);
  if (start.LooseLettersCount() != 0 || placement.Letters.empty() ||
      static_cast<int>(placement.Letters.size()) > MaxLooseLetters)
    return false;
  // Marks the slots already spent, so that one stock letter cannot be laid twice.
  std::array<bool, StockSize> used{};
  for (const TPlacedLetter& letter : placement.Letters) {
    const bool slotFree = letter.Slot >= 0 && letter.Slot < StockSize && !used[letter.Slot];
    if (!slotFree || start.StockLetter(letter.Slot) != letter.Letter ||
        !start.Board().Contains(letter.Position) || !start.Board().Cell(letter.Position).IsEmpty())
      return false;
    used[letter.Slot] = true;
  }
  // Two letters for one cell would lay only the first.
  for (std::size_t i = 0; i < placement.Letters.size(); ++i) {
    for (std::size_t j = i + 1; j < placement.Letters.size(); ++j) {
      if (placement.Letters[i].Position == placement.Letters[j].Position)
        return false;
    }
  }
  return true;
}

TMoveOutcome TGame::LayHint(const TPlacement& placement) {
  if (!CanLayHint(placement))
    return TMoveOutcome::Refused;
  const TGameState before = GameState;
  const std::vector<TBoardPosition> loose(LooseLetters().begin(), LooseLetters().end());
  bool laid = true;
  for (const TBoardPosition position : loose) {
    laid = laid && ReturnBoardLetter(position.Column, position.Row, FirstEmptySlot(GameState)) ==
                       TMoveOutcome::Done;
  }
  for (const TPlacedLetter& letter : placement.Letters) {
    laid = laid && PlaceStockLetter(letter.Slot, letter.Position.Column, letter.Position.Row) ==
                       TMoveOutcome::Done;
  }
  if (!laid) {
    // CanLayHint let through a step the moves refuse: the game goes back as it was.
    TakeState(before);
    ShowScore(LooseWordScore());
    return TMoveOutcome::Refused;
  }
  ++GameState.Hints;
  GameState.Modified = true;
  ShowHintsCount();
  return TMoveOutcome::Done;
}

bool TGame::CanMoveStockLetter(int fromSlot, int toSlot) const {
  return StockLetter(fromSlot) != 0 && toSlot >= 0 && toSlot < StockSize && fromSlot != toSlot;
}

TMoveOutcome TGame::MoveStockLetter(int fromSlot, int toSlot) {
  if (!CanMoveStockLetter(fromSlot, toSlot))
    return TMoveOutcome::Refused;
  const char moved = StockLetter(fromSlot);
  // The two slots swap; an empty target passes its 0 back, which makes this a plain move.
  PutStockLetter(fromSlot, StockLetter(toSlot));
  PutStockLetter(toSlot, moved);
  return TMoveOutcome::Done;
}

// --- The word and its score

std::string TGame::GetLooseWord() const {
  return FindLooseWord(Board(), LooseLetters());
}

TPutWordResult TGame::PutWord(bool flipped) {
  std::string word = GetLooseWord();
  if (word.empty())
    return {TPutWordOutcome::NoWord, WhyNoWord(Board(), LooseLetters())};
  if (flipped)
    word = ReverseText(word);
  const bool known = Words.WordsList.Contains(word);
  if (View)
    View->ShowWordLookUp(TWordLookUp{word, known});
  if (!known) {
    if (!AllowUnknownWords())
      return {TPutWordOutcome::UnknownWordRefused, std::nullopt};
    if (AddToWordsList()) {
      Words.WordsList.Add(word);
      Words.WordsListModified = true;
      ShowWordsCount();
    }
  }
  const int gain = LooseWordScore();
  AddToScore(gain);
  GameState.Record.Add(word, gain);
  ShowScore(0);
  ShowLetterScore(0);
  FixLooseLetters();
  FillStockLetters();
  return {TPutWordOutcome::Accepted, std::nullopt};
}

std::optional<TNoWordReason> TGame::WhyNoLooseWord() const {
  if (!GetLooseWord().empty())
    return std::nullopt;
  return WhyNoWord(Board(), LooseLetters());
}

int TGame::LooseWordScore() const {
  return ScoreLooseLetters(Board(), LooseLetters(), Words);
}

void TGame::ShowScore(int possible) {
  if (View)
    View->ShowScore(TScoreValue{Score(), possible});
}

void TGame::ShowLetterScore(char letter) {
  if (!View)
    return;
  // 0 stands for no letter and blanks the display, whereas a character outside 'A'..'Z' shows a
  // score of 0.
  if (letter == 0) {
    View->ShowLetterScore(std::nullopt);
    return;
  }
  View->ShowLetterScore(Words.LetterScore(letter));
}

void TGame::ShowWordsCount() {
  if (View)
    View->ShowWordsCount(TWordsCount{Words.WordsList.Count(), Words.WordsListModified});
}

// --- Private helpers

void TGame::SetBoardCell(int column, int row, TBoardCell cell) {
  // Writes with no range check: column and row must lie within the array, though they may be
  // outside the board in play. The loose list is not touched, so callers update it themselves.
  GameState.GameBoard.Cells[column][row] = cell;
  PaintCell(column, row);
}

void TGame::PutStockLetter(int slot, char letter) {
  // An unchanged slot causes no notification.
  if (StockLetter(slot) == letter)
    return;
  GameState.Stock[slot] = letter;
  if (View)
    View->StockLetterChanged(slot);
}

void TGame::ShowPutWordButtons() {
  if (View)
    View->EnablePutWordButtons(PutWordEnabled());
}

void TGame::AddToScore(int gain) {
  // A stored game may start the score near the top of the range; it stops there.
  const long long total = static_cast<long long>(Score()) + gain;
  // The sum is made in long long so it cannot overflow before the cap: 2147483640 plus 20 becomes
  // 2147483647.
  GameState.GameScore = static_cast<int>(std::min<long long>(total, INT_MAX));
}

void TGame::PaintCell(int column, int row) {
  if (View && Board().Contains(column, row))
    View->PaintCell(column, row);
}

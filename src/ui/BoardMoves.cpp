#include "ui/BoardMoves.h"

#include "foundation/Text.h"
#include "game/FormValues.h"
#include "ui/GameReports.h"

namespace {

// The four moves a letter can make, by where it is and where it goes.
template <class Stock, class Place, class Return, class Along>
auto ByPlaces(TLetterPlace from, TLetterPlace to, Stock stock, Place place, Return back,
              Along along) {
  const auto* fromSlot = std::get_if<TStockPlace>(&from);
  const auto* toSlot = std::get_if<TStockPlace>(&to);
  const auto* fromCell = std::get_if<TBoardPosition>(&from);
  const auto* toCell = std::get_if<TBoardPosition>(&to);
  if (fromSlot && toSlot)
    return stock(fromSlot->Slot, toSlot->Slot);
  if (fromSlot)
    return place(fromSlot->Slot, *toCell);
  if (toSlot)
    return back(*fromCell, toSlot->Slot);
  return along(*fromCell, *toCell);
}

}  // namespace

TBoardMoves::TBoardMoves(TGame& game, IFormValues& form) : PlayedGame(game), Form(form) {}

bool TBoardMoves::CanMove(TLetterPlace from, TLetterPlace to) const {
  const TGame& game = PlayedGame;
  return ByPlaces(
      from, to, [&](int fromSlot, int toSlot) { return game.CanMoveStockLetter(fromSlot, toSlot); },
      [&](int slot, TBoardPosition cell) {
        return game.CanPlaceStockLetter(slot, cell.Column, cell.Row);
      },
      [&](TBoardPosition cell, int slot) {
        return game.CanReturnBoardLetter(cell.Column, cell.Row, slot);
      },
      [&](TBoardPosition fromCell, TBoardPosition toCell) {
        return game.CanMoveBoardLetter(fromCell.Column, fromCell.Row, toCell.Column, toCell.Row);
      });
}

TMoveOutcome TBoardMoves::Move(TLetterPlace from, TLetterPlace to) {
  TGame& game = PlayedGame;
  return ByPlaces(
      from, to, [&](int fromSlot, int toSlot) { return game.MoveStockLetter(fromSlot, toSlot); },
      [&](int slot, TBoardPosition cell) {
        return Laid(game.PlaceStockLetter(slot, cell.Column, cell.Row));
      },
      [&](TBoardPosition cell, int slot) {
        return game.ReturnBoardLetter(cell.Column, cell.Row, slot);
      },
      [&](TBoardPosition fromCell, TBoardPosition toCell) {
        return game.MoveBoardLetter(fromCell.Column, fromCell.Row, toCell.Column, toCell.Row);
      });
}

bool TBoardMoves::CanDrop(TLetterPlace to) const {
  return Picked && CanMove(*Picked, to);
}

TMoveOutcome TBoardMoves::Drop(TLetterPlace to) {
  const std::optional<TLetterPlace> from = Picked;
  Picked.reset();
  return from ? Move(*from, to) : TMoveOutcome::Refused;
}

TMoveOutcome TBoardMoves::ChangeLetter(char letter) {
  if (!ChangeLetterTarget)
    return TMoveOutcome::Refused;
  const char before = PlayedGame.StockLetter(*ChangeLetterTarget);
  const TMoveOutcome outcome = PlayedGame.ChangeLetter(*ChangeLetterTarget, letter);
  if (outcome == TMoveOutcome::Done)
    Tell(LetterChangedText(before, letter, PlayedGame.LetterChangesCount()));
  return outcome;
}

TMoveOutcome TBoardMoves::NewStockLetters() {
  const TMoveOutcome outcome = PlayedGame.NewStockLetters();
  if (outcome == TMoveOutcome::Done)
    Tell(NewStockLettersText(StockLetters(), PlayedGame.LetterChangesCount()));
  return outcome;
}

TMoveOutcome TBoardMoves::LayHint(const TPlacement& placement) {
  return Laid(PlayedGame.LayHint(placement));
}

TPutWordResult TBoardMoves::PutWord(bool flipped) {
  const int scoreBefore = PlayedGame.Score();
  const std::vector<char> stockBefore = StockLetters();
  const int loose = PlayedGame.LooseLettersCount();
  std::string word = PlayedGame.GetLooseWord();
  if (flipped)
    word = ReverseText(word);
  const TPutWordResult result = PlayedGame.PutWord(flipped);
  if (result.Outcome != TPutWordOutcome::Accepted) {
    Tell(PutWordRefusalText(result, loose, word));
    return result;
  }
  // The places the word emptied, now filled again.
  std::vector<char> drawn;
  for (int slot = 0; slot < StockSize; ++slot) {
    if (stockBefore[slot] == 0 && PlayedGame.StockLetter(slot) != 0)
      drawn.push_back(PlayedGame.StockLetter(slot));
  }
  Tell(WordPutText(word, PlayedGame.Score() - scoreBefore, PlayedGame.Score(), drawn));
  return result;
}

void TBoardMoves::ShowLetterScoreAt(std::optional<TLetterPlace> place) {
  char letter = 0;
  if (const auto* slot = place ? std::get_if<TStockPlace>(&*place) : nullptr)
    letter = PlayedGame.StockLetter(slot->Slot);
  if (const auto* cell = place ? std::get_if<TBoardPosition>(&*place) : nullptr)
    letter = PlayedGame.Cell(cell->Column, cell->Row).Letter;
  PlayedGame.ShowLetterScore(letter);
}

std::vector<char> TBoardMoves::StockLetters() const {
  std::vector<char> letters;
  for (int slot = 0; slot < StockSize; ++slot)
    letters.push_back(PlayedGame.StockLetter(slot));
  return letters;
}

void TBoardMoves::Tell(const std::string& text) const {
  if (Report)
    Report(text);
}

TMoveOutcome TBoardMoves::Laid(TMoveOutcome outcome) {
  if (outcome == TMoveOutcome::Done)
    Form.EnableLoadDictionary(false);
  return outcome;
}

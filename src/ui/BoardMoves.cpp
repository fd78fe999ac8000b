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
  if (!InPlay())
    return false;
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
  if (!InPlay())
    return TMoveOutcome::Refused;
  TGame& game = PlayedGame;
  const TMoveOutcome outcome = ByPlaces(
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
  return Made(outcome, TMoveKind::Letter);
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
  if (!ChangeLetterTarget || !InPlay())
    return TMoveOutcome::Refused;
  const int slot = *ChangeLetterTarget;
  const char before = PlayedGame.StockLetter(slot);
  const TMoveOutcome outcome =
      History.MakeTurn(PlayedGame, [&](TGame& game) { return game.ChangeLetter(slot, letter); });
  if (outcome == TMoveOutcome::Done)
    Tell(LetterChangedText(before, letter, PlayedGame.LetterChangesCount()));
  return Made(outcome, TMoveKind::Turn);
}

TMoveOutcome TBoardMoves::LayHint(const TPlacement& placement) {
  if (!InPlay())
    return TMoveOutcome::Refused;
  return Made(Laid(PlayedGame.LayHint(placement)), TMoveKind::Letter);
}

TPutWordResult TBoardMoves::PutWord(bool flipped) {
  if (!InPlay())
    return {};
  const int scoreBefore = PlayedGame.Score();
  const std::span<const char> stock = PlayedGame.State().StockLetters();
  const std::vector<char> stockBefore(stock.begin(), stock.end());
  const int loose = PlayedGame.LooseLettersCount();
  std::string word = PlayedGame.GetLooseWord();
  if (flipped)
    word = ReverseText(word);
  const TPutWordResult result =
      History.MakeTurn(PlayedGame, [&](TGame& game) { return game.PutWord(flipped); });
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
  (void)Made(TMoveOutcome::Done, TMoveKind::Turn);
  return result;
}

TMoveOutcome TBoardMoves::NewStockLetters() {
  if (!InPlay())
    return TMoveOutcome::Refused;
  const TMoveOutcome outcome =
      History.MakeTurn(PlayedGame, [](TGame& game) { return game.NewStockLetters(); });
  if (outcome == TMoveOutcome::Done)
    Tell(NewStockLettersText(PlayedGame.State().StockLetters(), PlayedGame.LetterChangesCount()));
  return Made(outcome, TMoveKind::Turn);
}

TMoveOutcome TBoardMoves::UndoTurn() {
  return Made(History.Undo(PlayedGame), TMoveKind::Turn);
}

TMoveOutcome TBoardMoves::RedoTurn() {
  return Made(History.Redo(PlayedGame), TMoveKind::Turn);
}

void TBoardMoves::ShowLetterScoreAt(std::optional<TLetterPlace> place) {
  char letter = 0;
  if (const auto* slot = place ? std::get_if<TStockPlace>(&*place) : nullptr)
    letter = PlayedGame.StockLetter(slot->Slot);
  if (const auto* cell = place ? std::get_if<TBoardPosition>(&*place) : nullptr)
    letter = PlayedGame.Cell(cell->Column, cell->Row).Letter;
  PlayedGame.ShowLetterScore(letter);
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

TMoveOutcome TBoardMoves::Made(TMoveOutcome outcome, TMoveKind kind) {
  if (outcome == TMoveOutcome::Done && Moved)
    Moved(kind);
  return outcome;
}

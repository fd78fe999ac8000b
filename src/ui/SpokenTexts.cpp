#include "ui/SpokenTexts.h"

#include "foundation/Text.h"
#include "ui/GameReports.h"

namespace {

std::string Letter(char letter) {
  return std::string(1, letter);
}

}  // namespace

std::string SpokenCell(TBoardPosition position, TBoardCell cell, int letterScore) {
  const std::string where = CellCoordinate(position);
  if (cell.IsEmpty())
    return where;
  if (cell.IsFixed())
    return where + ": " + Letter(cell.Letter) + ", fixed";
  return where + ": " + Letter(cell.Letter) + ", placed this turn, scores " + IntToStr(letterScore);
}

std::string SpokenStockPlace(char letter, int letterScore) {
  if (letter == 0)
    return "empty";
  return Letter(letter) + ", scores " + IntToStr(letterScore);
}

std::string SpokenStock(std::span<const char> letters) {
  return LettersText("Stock letters", letters);
}

std::string SpokenWord(const std::string& word) {
  return word.empty() ? std::string("No word") : "Word " + word;
}

std::string SpokenTypingDirection(bool across) {
  return across ? "Typing across" : "Typing down";
}

std::string NoStockLetterSpoken(char letter) {
  return "No " + Letter(letter) + " in the stock";
}

std::string CannotPlaceSpoken(char letter) {
  return Letter(letter) + " cannot go here";
}

std::string SpokenCursor(const std::string& cellName, bool across) {
  return "Cursor on " + cellName + ". " + SpokenTypingDirection(across);
}

std::string SpokenWordsAt(const TBoard& board, TBoardPosition cell) {
  std::string text;
  for (const bool across : {true, false}) {
    const auto word = WordThrough(board, cell, across);
    if (!word)
      continue;
    if (!text.empty())
      text += ". ";
    text += std::string(across ? "Across from " : "Down from ") + CellCoordinate(word->Start) +
            ": " + word->Letters;
  }
  return text.empty() ? "No word across or down at " + CellCoordinate(cell) : text;
}

std::string SpokenPlaced(const TBoard& board, const std::vector<TBoardPosition>& loose) {
  if (loose.empty())
    return "No letter placed this turn";
  std::string text = "Placed this turn: ";
  for (std::size_t index = 0; index < loose.size(); ++index) {
    if (index > 0)
      text += ", ";
    text += Letter(board.Cell(loose[index]).Letter) + " at " + CellCoordinate(loose[index]);
  }
  return text;
}

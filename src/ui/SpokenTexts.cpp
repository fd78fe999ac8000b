#include "ui/SpokenTexts.h"

#include "foundation/Text.h"
#include "foundation/Translate.h"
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
  //: A cell of the board, such as "H8: C, fixed": %1 is the cell, %2 its letter.
  if (cell.IsFixed())
    return WithArgs(Tr("Speech", "%1: %2, fixed"), {where, Letter(cell.Letter)});
  return WithArgs(Tr("Speech", "%1: %2, placed this turn, scores %3"),
                  {where, Letter(cell.Letter), IntToStr(letterScore)});
}

std::string SpokenStockPlace(char letter, int letterScore) {
  //: An empty place in the stock.
  if (letter == 0)
    return Tr("Speech", "empty");
  return WithArgs(Tr("Speech", "%1, scores %2"), {Letter(letter), IntToStr(letterScore)});
}

std::string SpokenStock(std::span<const char> letters) {
  //: %1 is the list of the letters, such as "A, B, C".
  return LettersText(Tr("Speech", "Stock letters: %1"), letters);
}

std::string SpokenWord(const std::string& word) {
  return word.empty() ? Tr("Speech", "No word") : WithArgs(Tr("Speech", "Word %1"), {word});
}

std::string SpokenTypingDirection(bool across) {
  return across ? Tr("Speech", "Typing across") : Tr("Speech", "Typing down");
}

std::string NoStockLetterSpoken(char letter) {
  return WithArgs(Tr("Speech", "No %1 in the stock"), {Letter(letter)});
}

std::string CannotPlaceSpoken(char letter) {
  return WithArgs(Tr("Speech", "%1 cannot go here"), {Letter(letter)});
}

std::string SpokenCursor(const std::string& cellName, bool across) {
  //: %1 is a cell, such as H8; %2 tells the typing direction.
  return WithArgs(Tr("Speech", "Cursor on %1. %2"), {cellName, SpokenTypingDirection(across)});
}

std::string SpokenWordsAt(const TBoard& board, TBoardPosition cell) {
  std::string text;
  for (const bool across : {true, false}) {
    const auto word = WordThrough(board, cell, across);
    if (!word)
      continue;
    if (!text.empty())
      text += ". ";
    //: %1 is the cell where the word starts, %2 the word's letters.
    text += WithArgs(across ? Tr("Speech", "Across from %1: %2") : Tr("Speech", "Down from %1: %2"),
                     {CellCoordinate(word->Start), word->Letters});
  }
  return text.empty()
             ? WithArgs(Tr("Speech", "No word across or down at %1"), {CellCoordinate(cell)})
             : text;
}

std::string SpokenPlaced(const TBoard& board, const std::vector<TBoardPosition>& loose) {
  if (loose.empty())
    return Tr("Speech", "No letter placed this turn");
  //: One letter placed this turn: %1 is the letter, %2 its cell.
  const std::string placed = Tr("Speech", "%1 at %2");
  std::string list;
  for (std::size_t index = 0; index < loose.size(); ++index) {
    if (index > 0)
      list += ", ";
    list +=
        WithArgs(placed, {Letter(board.Cell(loose[index]).Letter), CellCoordinate(loose[index])});
  }
  //: %1 is the list of the letters placed, such as "C at H8, A at I8".
  return WithArgs(Tr("Speech", "Placed this turn: %1"), {list});
}

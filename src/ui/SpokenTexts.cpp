/*
 * Builds each phrase as a new string from its arguments alone, with no state kept between calls;
 * in the stock functions a letter of 0 stands for an empty place.
 */
#include "ui/SpokenTexts.h"

#include "foundation/Text.h"

namespace {

std::string Letter(char letter) {
  return std::string(1, letter);
}

}  // namespace

std::string SpokenCell(TBoardCell cell, int letterScore) {
  if (cell.IsEmpty())
    return "empty";
  // A fixed letter is spoken without its score, so letterScore matters only for a letter placed
  // this turn.
  if (cell.IsFixed())
    return Letter(cell.Letter) + ", fixed";
  return Letter(cell.Letter) + ", placed this turn, scores " + IntToStr(letterScore);
}

std::string SpokenStockPlace(char letter, int letterScore) {
  if (letter == 0)
    return "empty";
  return Letter(letter) + ", scores " + IntToStr(letterScore);
}

std::string SpokenStock(const std::vector<char>& letters) {
  std::string text = "Stock letters: ";
  for (std::size_t place = 0; place < letters.size(); ++place) {
    // The comma goes before every place but the first: C, 0, A gives "Stock letters: C, empty, A".
    if (place > 0)
      text += ", ";
    text += letters[place] != 0 ? Letter(letters[place]) : std::string("empty");
  }
  return text;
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

#include "ui/GameReports.h"

#include "foundation/Text.h"

namespace {

std::string Letter(char letter) {
  return letter != 0 ? std::string(1, letter) : std::string("empty");
}

// Whole numbers as the word count reads them: "63,967".
std::string Grouped(int count) {
  std::string digits = IntToStr(count);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

std::string NoWordText(TNoWordReason reason, int looseLetters) {
  switch (reason) {
    case TNoWordReason::TooFewLetters:
      return looseLetters == 0 ? "No letter is placed this turn"
                               : "Only one letter is placed: a word takes two or more";
    case TNoWordReason::NotInOneLine:
      return "The letters are not in one line: place them all in one row or one column";
    case TNoWordReason::LetterAlongside:
      return "A placed letter touches another letter across the line of the word";
    case TNoWordReason::GapInLine:
      return "There is a gap between the letters: the word must be unbroken";
    case TNoWordReason::NotJoined:
      return "The word is not joined to the letters on the board";
  }
  return "The letters form no word";
}

std::string Joined(std::span<const char> letters) {
  std::string text;
  for (std::size_t place = 0; place < letters.size(); ++place) {
    if (place > 0)
      text += ", ";
    text += Letter(letters[place]);
  }
  return text;
}

}  // namespace

std::string ColumnName(int column) {
  std::string name;
  for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26)
    name.insert(name.begin(), static_cast<char>('A' + (rest - 1) % 26));
  return name;
}

std::string CellCoordinate(TBoardPosition cell) {
  return ColumnName(cell.Column) + IntToStr(cell.Row + 1);
}

std::string PutWordRefusalText(const TPutWordResult& result, int looseLetters,
                               const std::string& word) {
  switch (result.Outcome) {
    case TPutWordOutcome::Accepted:
      return {};
    case TPutWordOutcome::UnknownWordRefused:
      return word + " is not in the words list, and unknown words are not allowed";
    case TPutWordOutcome::NoWord:
      break;
  }
  return NoWordText(result.NoWordReason.value_or(TNoWordReason::TooFewLetters), looseLetters);
}

std::string CellTakenText(TBoardPosition cell) {
  return CellCoordinate(cell) + " is taken";
}

std::string LettersText(const std::string& title, std::span<const char> letters) {
  return title + ": " + Joined(letters);
}

std::string WordPutText(const std::string& word, int points, int score,
                        const std::vector<char>& newLetters) {
  std::string text = word + " put for " + IntToStr(points) + " points. Score " + IntToStr(score);
  if (!newLetters.empty())
    text += ". " + LettersText("New stock letters", newLetters);
  return text;
}

std::string NewStockLettersText(std::span<const char> letters, int letterChanges) {
  return LettersText("New stock letters", letters) + ". Available letter changes " +
         IntToStr(letterChanges);
}

std::string LetterChangedText(char from, char to, int letterChanges) {
  return Letter(from) + " changed to " + Letter(to) + ". Available letter changes " +
         IntToStr(letterChanges);
}

std::optional<TBoardWord> WordThrough(const TBoard& board, TBoardPosition cell, bool across) {
  const TBoardPosition step = across ? TBoardPosition{1, 0} : TBoardPosition{0, 1};
  const auto holds = [&](TBoardPosition at) {
    return board.Contains(at) && board.HoldsLetter(at.Column, at.Row);
  };
  if (!holds(cell))
    return std::nullopt;
  TBoardPosition start = cell;
  while (holds({start.Column - step.Column, start.Row - step.Row}))
    start = {start.Column - step.Column, start.Row - step.Row};
  TBoardWord word{start, {}};
  for (TBoardPosition at = start; holds(at); at = {at.Column + step.Column, at.Row + step.Row})
    word.Letters += board.Cell(at).Letter;
  if (word.Letters.size() < 2)
    return std::nullopt;
  return word;
}

std::string BoardWordText(const TBoardWord& word, bool across) {
  return CellCoordinate(word.Start) + (across ? " across: " : " down: ") + word.Letters;
}

std::string HintText(const TPlacement& hint, const TBoard& board) {
  std::string text = "Hint: " + hint.Word;
  if (!hint.Letters.empty()) {
    const TBoardPosition first = hint.Letters.front().Position;
    const bool across = hint.Letters.size() > 1 ? hint.Letters.back().Position.Row == first.Row
                                                : WordThrough(board, first, true).has_value();
    // A flipped word is read from its other end.
    TBoardPosition start = first;
    if (const auto word = WordThrough(board, first, across)) {
      start = word->Start;
      if (hint.Flipped) {
        const int last = static_cast<int>(word->Letters.size()) - 1;
        start = across ? TBoardPosition{start.Column + last, start.Row}
                       : TBoardPosition{start.Column, start.Row + last};
      }
    }
    const char* direction = hint.Flipped ? (across ? " right to left" : " bottom to top")
                                         : (across ? " across" : " down");
    text += " at " + CellCoordinate(start) + direction;
  }
  text += " for " + IntToStr(hint.Score) + " points";
  if (hint.Flipped)
    text += ", with \"Put flipped word\"";
  return text;
}

std::string NoHintText(bool canChangeLetters) {
  const std::string none = "No word can be laid with these letters.";
  return canChangeLetters ? none + " Try \"New stock letters\"." : none;
}

std::string SavedText(const std::string& fileName) {
  return "Saved " + fileName;
}

std::string LoadedText(const std::string& fileName, int score, int columns, int rows) {
  return "Loaded " + fileName + ": score " + IntToStr(score) + ", board " + IntToStr(columns) +
         " x " + IntToStr(rows);
}

std::string DictionaryLoadedText(const std::string& name, int wordsCount) {
  return "Dictionary " + name + " loaded, " + Grouped(wordsCount) + " words";
}

std::string NoLetterForKeyText(const std::string& character) {
  return character + " has no letter in this dictionary";
}

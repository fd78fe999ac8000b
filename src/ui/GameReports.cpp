#include "ui/GameReports.h"

#include "foundation/Text.h"
#include "foundation/Translate.h"

namespace {

std::string Letter(char letter) {
  //: An empty place among the stock letters.
  return letter != 0 ? std::string(1, letter) : Tr("GameReports", "empty");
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
      return looseLetters == 0
                 ? Tr("GameReports", "No letter is placed this turn")
                 : Tr("GameReports", "Only one letter is placed: a word takes two or more");
    case TNoWordReason::NotInOneLine:
      return Tr("GameReports",
                "The letters are not in one line: place them all in one row or one column");
    case TNoWordReason::LetterAlongside:
      return Tr("GameReports",
                "A placed letter touches another letter across the line of the word");
    case TNoWordReason::GapInLine:
      return Tr("GameReports", "There is a gap between the letters: the word must be unbroken");
    case TNoWordReason::NotJoined:
      return Tr("GameReports", "The word is not joined to the letters on the board");
  }
  return Tr("GameReports", "The letters form no word");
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
      return WithArgs(
          Tr("GameReports", "%1 is not in the words list, and unknown words are not allowed"),
          {word});
    case TPutWordOutcome::NoWord:
      break;
  }
  return NoWordText(result.NoWordReason.value_or(TNoWordReason::TooFewLetters), looseLetters);
}

std::string CellTakenText(TBoardPosition cell) {
  //: %1 is a cell of the board, such as H8.
  return WithArgs(Tr("GameReports", "%1 is taken"), {CellCoordinate(cell)});
}

std::string LettersText(const std::string& pattern, std::span<const char> letters) {
  return WithArgs(pattern, {Joined(letters)});
}

std::string WordPutText(const std::string& word, int points, int score,
                        const std::vector<char>& newLetters) {
  const std::string pointsText = IntToStr(points);
  const std::string scoreText = IntToStr(score);
  if (newLetters.empty())
    return WithArgs(Tr("GameReports", "%1 put for %2 points. Score %3"),
                    {word, pointsText, scoreText});
  //: %4 is the list of the new letters, such as "E, R, T".
  return WithArgs(Tr("GameReports", "%1 put for %2 points. Score %3. New stock letters: %4"),
                  {word, pointsText, scoreText, Joined(newLetters)});
}

std::string NewStockLettersText(std::span<const char> letters, int letterChanges) {
  //: %1 is the list of the letters, such as "A, B, C".
  return WithArgs(Tr("GameReports", "New stock letters: %1. Available letter changes %2"),
                  {Joined(letters), IntToStr(letterChanges)});
}

std::string LetterChangedText(char from, char to, int letterChanges) {
  return WithArgs(Tr("GameReports", "%1 changed to %2. Available letter changes %3"),
                  {Letter(from), Letter(to), IntToStr(letterChanges)});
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
  //: %1 is the cell where the word starts, %2 the word's letters.
  return WithArgs(across ? Tr("GameReports", "%1 across: %2") : Tr("GameReports", "%1 down: %2"),
                  {CellCoordinate(word.Start), word.Letters});
}

std::string HintText(const TPlacement& hint, const TBoard& board) {
  const std::string points = IntToStr(hint.Score);
  if (hint.Letters.empty()) {
    return WithArgs(hint.Flipped
                        ? Tr("GameReports", "Hint: %1 for %2 points, with \"Put flipped word\"")
                        : Tr("GameReports", "Hint: %1 for %2 points"),
                    {hint.Word, points});
  }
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
  //: %1 is the word, %2 the cell where it starts, %3 its score.
  const std::string pattern =
      hint.Flipped
          ? (across ? Tr("GameReports",
                         "Hint: %1 at %2 right to left for %3 points, with \"Put flipped word\"")
                    : Tr("GameReports",
                         "Hint: %1 at %2 bottom to top for %3 points, with \"Put flipped word\""))
          : (across ? Tr("GameReports", "Hint: %1 at %2 across for %3 points")
                    : Tr("GameReports", "Hint: %1 at %2 down for %3 points"));
  return WithArgs(pattern, {hint.Word, CellCoordinate(start), points});
}

std::string NoHintText(bool canChangeLetters) {
  return canChangeLetters ? Tr("GameReports",
                               "No word can be laid with these letters. Try "
                               "\"New stock letters\".")
                          : Tr("GameReports", "No word can be laid with these letters.");
}

std::string SavedText(const std::string& fileName) {
  //: %1 is a file name.
  return WithArgs(Tr("GameReports", "Saved %1"), {fileName});
}

std::string LoadedText(const std::string& fileName, int score, int columns, int rows) {
  //: %1 is a file name; the board is %3 columns by %4 rows.
  return WithArgs(Tr("GameReports", "Loaded %1: score %2, board %3 x %4"),
                  {fileName, IntToStr(score), IntToStr(columns), IntToStr(rows)});
}

std::string DictionaryLoadedText(const std::string& name, int wordsCount) {
  return WithArgs(Tr("GameReports", "Dictionary %1 loaded, %2 words"), {name, Grouped(wordsCount)});
}

std::string NoLetterForKeyText(const std::string& character) {
  //: %1 is the key the player typed.
  return WithArgs(Tr("GameReports", "%1 has no letter in this dictionary"), {character});
}

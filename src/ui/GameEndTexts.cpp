#include "ui/GameEndTexts.h"

#include <cmath>

#include "foundation/Text.h"
#include "foundation/Translate.h"
#include "game/GamePaths.h"

std::vector<std::string> GameOverLines(const TGameSummary& summary, std::optional<int> place) {
  std::vector<std::string> lines = {
      Tr("GameEnd", "No word can be put on the board and no letter change is left."),
      WithArgs(Tr("GameEnd", "Final score: %1"), {IntToStr(summary.Score)}),
      WithArgs(Tr("GameEnd", "Words put: %1"), {IntToStr(summary.WordsCount)}),
      summary.BestWord.empty() ? Tr("GameEnd", "Best word: none")
                               : WithArgs(Tr("GameEnd", "Best word: %1 for %2 points"),
                                          {summary.BestWord, IntToStr(summary.BestWordScore)})};
  //: %1 is the place in the best scores table: 1, 2, 3...
  if (place)
    lines.push_back(WithArgs(Tr("GameEnd", "Your score takes place %1 in the best scores."),
                             {IntToStr(*place)}));
  return lines;
}

std::string JoinTexts(const std::vector<std::string>& lines, const std::string& separator) {
  std::string text;
  for (const std::string& line : lines)
    text += (text.empty() ? "" : separator) + line;
  return text;
}

std::string SpokenLines(const std::vector<std::string>& lines) {
  std::vector<std::string> spoken;
  for (std::string line : lines) {
    if (!line.empty() && line.back() == '.')
      line.pop_back();
    spoken.push_back(std::move(line));
  }
  return JoinTexts(spoken, ". ");
}

std::string DictionaryTitle(const std::string& dictionary) {
  return RemovePathExtension(dictionary);
}

std::string ScoreTableTitle(const TScoreTableKey& key) {
  const std::string dictionary = DictionaryTitle(key.Dictionary);
  const std::string words =
      key.AllowUnknownWords ? Tr("GameEnd", "any words") : Tr("GameEnd", "known words only");
  //: %1 is the day's date, %2 the dictionary, %3 "any words" or "known words only".
  if (!key.Day.empty())
    return WithArgs(Tr("GameEnd", "Game of the day %1, %2, %3"), {key.Day, dictionary, words});
  //: %1 is the dictionary, the board is %2 columns by %3 rows, %4 "any words" or "known words
  //: only".
  return WithArgs(Tr("GameEnd", "%1, %2 x %3, %4"),
                  {dictionary, IntToStr(key.ColumnsCount), IntToStr(key.RowsCount), words});
}

std::string AverageText(double average) {
  const long long tenths = std::llround(average * 10);
  return IntToStr(static_cast<int>(tenths / 10)) + "." + IntToStr(static_cast<int>(tenths % 10));
}

std::string WordAndPoints(const std::string& word, int points) {
  return word.empty() ? std::string() : word + " (" + IntToStr(points) + ")";
}

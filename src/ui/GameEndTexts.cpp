#include "ui/GameEndTexts.h"

#include <cmath>

#include "foundation/Text.h"
#include "game/GamePaths.h"

std::vector<std::string> GameOverLines(const TGameSummary& summary, std::optional<int> place) {
  std::vector<std::string> lines = {
      "No word can be put on the board and no letter change is left.",
      "Final score: " + IntToStr(summary.Score), "Words put: " + IntToStr(summary.WordsCount),
      summary.BestWord.empty() ? std::string("Best word: none")
                               : "Best word: " + summary.BestWord + " for " +
                                     IntToStr(summary.BestWordScore) + " points"};
  if (place)
    lines.push_back("Your score takes place " + IntToStr(*place) + " in the best scores.");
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
  const std::string words = key.AllowUnknownWords ? "any words" : "known words only";
  if (!key.Day.empty())
    return "Game of the day " + key.Day + ", " + dictionary + ", " + words;
  return dictionary + ", " + IntToStr(key.ColumnsCount) + " x " + IntToStr(key.RowsCount) + ", " +
         words;
}

std::string AverageText(double average) {
  const long long tenths = std::llround(average * 10);
  return IntToStr(static_cast<int>(tenths / 10)) + "." + IntToStr(static_cast<int>(tenths % 10));
}

std::string WordAndPoints(const std::string& word, int points) {
  return word.empty() ? std::string() : word + " (" + IntToStr(points) + ")";
}

/*
 * Builds the label sentences from the game's values. An absent value gives empty text, and a
 * present one is joined from fixed words and IntToStr.
 */
#include "ui/GameTexts.h"

#include <algorithm>

#include "foundation/Text.h"

std::string ScoreText(std::optional<TScoreValue> score) {
  if (!score)
    return {};
  std::string text = "Score " + IntToStr(score->Score);
  // A possible score of zero or less is left out: 12 and 0 give "Score 12", while 12 and 30 give
  // "Score 12; possible score now 30".
  if (score->Possible > 0)
    text += "; possible score now " + IntToStr(score->Possible);
  return text;
}

std::string LetterScoreText(std::optional<int> score) {
  return score ? "Letter score " + IntToStr(*score) : std::string();
}

std::string LetterChangesText(int count) {
  // A negative count reads as 0.
  return "Available letter changes " + IntToStr(std::max(count, 0));
}

std::string WordLookUpText(std::optional<TWordLookUp> lookUp) {
  if (!lookUp)
    return {};
  const std::string lead =
      lookUp->Known ? "Last word is in the words list: " : "Last word was NOT in the words list: ";
  return lead + "\"" + lookUp->Word + "\"";
}

std::string WordsCountText(std::optional<TWordsCount> count) {
  if (!count)
    return {};
  // "There are 1 words" too: the line has always read the same for every count.
  return "There are " + IntToStr(count->Count) + " words in the word list" +
         (count->Modified ? "; new words." : ".");
}

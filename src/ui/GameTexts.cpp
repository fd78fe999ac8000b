#include "ui/GameTexts.h"

#include <algorithm>

#include "foundation/Text.h"
#include "foundation/Translate.h"

std::string ScoreText(std::optional<TScoreValue> score) {
  if (!score)
    return {};
  if (score->Possible > 0)
    return WithArgs(Tr("MainWindow", "Score %1; possible score now %2"),
                    {IntToStr(score->Score), IntToStr(score->Possible)});
  return WithArgs(Tr("MainWindow", "Score %1"), {IntToStr(score->Score)});
}

std::string LetterScoreText(std::optional<int> score) {
  return score ? WithArgs(Tr("MainWindow", "Letter score %1"), {IntToStr(*score)}) : std::string();
}

std::string LetterChangesText(int count) {
  return WithArgs(Tr("MainWindow", "Available letter changes %1"), {IntToStr(std::max(count, 0))});
}

std::string WordLookUpText(std::optional<TWordLookUp> lookUp) {
  if (!lookUp)
    return {};
  //: %1 is the word the player put last.
  return WithArgs(lookUp->Known ? Tr("MainWindow", "Last word is in the words list: \"%1\"")
                                : Tr("MainWindow", "Last word was NOT in the words list: \"%1\""),
                  {lookUp->Word});
}

std::string WordsCountText(std::optional<TWordsCount> count) {
  if (!count)
    return {};
  // "There are 1 words" too: the line has always read the same for every count.
  const std::string counted = IntToStr(count->Count);
  return WithArgs(count->Modified
                      ? Tr("MainWindow", "There are %1 words in the word list; new words.")
                      : Tr("MainWindow", "There are %1 words in the word list."),
                  {counted});
}

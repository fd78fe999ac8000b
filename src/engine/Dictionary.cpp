/*
 * Turns letters and laid-letter counts into scores, with 0 for whatever lies outside the tables;
 * LetterIndex is the shared guard before a letter indexes one.
 */
#include "engine/Dictionary.h"

int LetterIndex(char letter) {
  if (letter < 'A' || letter > 'Z')
    return -1;
  return letter - 'A';
}

void TDictionary::Clear() {
  LetterProbabilities.fill(0);
  LetterProbabilitiesSum = 0;
  LetterScores.fill(0);
  LengthScores.fill(0);
  WordsList.Clear();
  WordsListModified = false;
}

int TDictionary::DefaultLetterScore(char letter) const {
  const int index = LetterIndex(letter);
  if (index < 0)
    return 0;
  const int weight = LetterProbabilities[index];
  if (weight <= 0)
    return 0;
  // Whole-number division, so rarer letters score higher: a sum of 100 gives 3 for weight 30 and
  // 50 for weight 2.
  return LetterProbabilitiesSum / weight;
}

int TDictionary::LetterScore(char letter) const {
  const int index = LetterIndex(letter);
  return index < 0 ? 0 : LetterScores[index];
}

int TDictionary::LengthScore(int looseCount) const {
  if (looseCount < 1 || looseCount > MaxLooseLetters)
    return 0;
  return LengthScores[looseCount - 1];
}

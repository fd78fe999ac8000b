// The game's values as the player reads them in the window's labels. The screen reader speaks
// the same texts.
#pragma once

#include <optional>
#include <string>

#include "engine/GameView.h"

// Each gives the empty text for nothing.
std::string ScoreText(std::optional<TScoreValue> score);
std::string LetterScoreText(std::optional<int> score);
std::string LetterChangesText(int count);
std::string WordLookUpText(std::optional<TWordLookUp> lookUp);
std::string WordsCountText(std::optional<TWordsCount> count);

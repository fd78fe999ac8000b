// The texts of a game's end: the "Game over" box, the question for the player's name, and the
// best scores and statistics as their window shows them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/GameEnd.h"
#include "foundation/Translate.h"
#include "game/BestScores.h"

inline const std::string GameOverCaption = TR_NOOP("GameEnd", "Game over");
// Shown in the player's language where they are shown: Tr("GameEnd", ...c_str()).
inline const std::string BestScoresCaption = TR_NOOP("GameEnd", "Best scores");
inline const std::string PlayerNameQuestion = TR_NOOP("GameEnd", "Your name for the best scores:");
// Why a key's move on a finished board is refused.
inline const std::string GameIsOverSpoken = TR_NOOP("Speech", "The game is over");

// The box's lines: why the game ended, the final score, the words put, the best word and its
// points, and the place the score takes in the best scores, if any.
std::vector<std::string> GameOverLines(const TGameSummary& summary, std::optional<int> place);
// The lines one after another, with separator between them.
std::string JoinTexts(const std::vector<std::string>& lines, const std::string& separator);
// The lines as one report for the screen reader, which ends it with its own full stop.
std::string SpokenLines(const std::vector<std::string>& lines);
// "English, 15 x 15", with the word setting, or the day's game: "Game of the day 2026-12-31,
// English".
std::string ScoreTableTitle(const TScoreTableKey& key);
// The dictionary as the player knows it, without the file's extension.
std::string DictionaryTitle(const std::string& dictionary);
// "12.5": the average score to one decimal.
std::string AverageText(double average);
// "CATS (12)", or "" when no word was put.
std::string WordAndPoints(const std::string& word, int points);

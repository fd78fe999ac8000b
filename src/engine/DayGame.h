// Starting a game of the day: the ordinary board of 15 x 15, with the dictionary already read,
// and every letter it draws, the first stock included, taken from the day's sequence.
#pragma once

#include <string>

#include "engine/Game.h"

// After the new game's reset and its dictionary's load: the game starts afresh on 15 x 15 and
// deals its first stock from the sequence of date ("YYYY-MM-DD") and dictionary (its file name).
// The words count stays shown.
void StartGameOfTheDay(TGame& game, const std::string& date, const std::string& dictionary);

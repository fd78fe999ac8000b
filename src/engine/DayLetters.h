// The game of the day: one sequence of letters for each date and dictionary, the same on every
// machine. The generator is the game's own, made of integer steps only, so that no library's
// random numbers or distributions can make one player's letters differ from another's.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Where a game of the day stands in its sequence.
struct TDayLetters {
  // The day the game was started, as "YYYY-MM-DD".
  std::string Date;
  // The dictionary's file name, as the game file names it.
  std::string Dictionary;
  // How many letters the game has taken from the sequence.
  int Drawn = 0;

  bool operator==(const TDayLetters&) const = default;
};

// "YYYY-MM-DD" for a day; nothing checks that the day exists.
std::string DayText(int year, int month, int day);

// Number n of the day's sequence, 0 to 2147483647.
int DayRandom(std::string_view date, std::string_view dictionary, int n);
// The letter index (0..25) the next letter of the sequence picks with these weights, as the
// ordinary draw picks one; -1 when no letter can be drawn. Each pick takes one number of the
// sequence, even one that draws nothing, so the count alone tells where the game stands.
int DrawDayLetterIndex(TDayLetters& day, std::span<const int> weights);

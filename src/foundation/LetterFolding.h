// How the words lists write a letter with an accent: in capitals A to Z, as crosswords do. The
// dictionary maker folds every word of a list so, and a key typed on the board folds the same
// way, so that what a player types is what the list holds.
#pragma once

#include <string_view>

// How a language writes its accented letters in a crossword.
enum class TFolding {
  Accents,  // the accent is dropped: é -> E, ñ -> N, ç -> C, ä -> A
  German,   // the umlauts take an E: ä -> AE, ö -> OE, ü -> UE; other accents are dropped
};

// The capitals a character folds into, A to Z in either case included; empty when it is no
// letter of the Latin scripts the lists are written in.
std::string_view FoldedLetter(char32_t code, TFolding folding);

// Turning the words of a published word list into board words: capitals A to Z only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class TSourceEncoding { Utf8, Latin1 };

// How a language writes its accented letters in a crossword.
enum class TFolding {
  Accents,  // the accent is dropped: é -> E, ñ -> N, ç -> C, ä -> A
  German,   // the umlauts take an E: ä -> AE, ö -> OE, ü -> UE; other accents are dropped
};

// UTF-8 when the whole text is valid UTF-8; otherwise every byte is an ISO-8859-1 letter.
TSourceEncoding DetectEncoding(std::string_view text);

// Why a word of the source cannot be written in A to Z.
enum class TUnfoldable {
  No,
  Sign,         // an apostrophe (possessives), a hyphen, a digit, a blank, a symbol
  OtherScript,  // a letter of another script: Greek, Cyrillic, and so on
};

// A word of the source as it is written: its folded capitals and where it has capitals.
struct TSourceWord {
  std::string Folded;  // empty unless Unfoldable is No
  TUnfoldable Unfoldable = TUnfoldable::No;
  bool FirstCapital = false;  // "Nixon", "NATO"
  bool LaterCapital = false;  // "NATO", "McDonald", "ACLs"
};

TSourceWord ReadSourceWord(std::string_view word, TSourceEncoding encoding,
                           TFolding folding = TFolding::Accents);

// The word in capitals A to Z, with case and accents folded (é -> E, ñ -> N, ß -> SS), or
// nothing when it holds anything else.
std::optional<std::string> FoldWord(std::string_view word, TSourceEncoding encoding,
                                    TFolding folding = TFolding::Accents);

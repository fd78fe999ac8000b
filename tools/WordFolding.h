// Turning the words of a published word list into board words: capitals A to Z only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/LetterFolding.h"

enum class TSourceEncoding { Utf8, Latin1 };

// Calls onLine(line, number) for each line of a source, numbered from 1. Lines end at CR LF,
// CR or LF; a NUL byte is part of its line, so that the maker can tell where it is.
template <class TOnLine>
void ForEachSourceLine(std::string_view text, TOnLine&& onLine) {
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == text.npos)
      end = text.size();
    onLine(text.substr(start, end - start), ++number);
    start = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
  }
}

// Whether a line reads as UTF-8: plain ASCII, letters written in UTF-8, or bytes that are no
// UTF-8 at all.
enum class TLineBytes { Ascii, Utf8, NotUtf8 };
TLineBytes LineBytes(std::string_view line);

// The encoding of a whole list, decided line by line: UTF-8 unless more lines are broken as
// UTF-8 than lines are written in it. One ISO-8859-1 line does not turn a UTF-8 list into
// ISO-8859-1, and a real ISO-8859-1 list has hardly a line that passes as UTF-8.
TSourceEncoding DetectEncoding(std::string_view text);

const char* EncodingName(TSourceEncoding encoding);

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

// Accents written as combining marks are put together with their letters first (NFC), so an
// "e" with a combining acute folds and tells its capital as "é" does.
TSourceWord ReadSourceWord(std::string_view word, TSourceEncoding encoding,
                           TFolding folding = TFolding::Accents);

// The word in capitals A to Z, with case and accents folded (é -> E, ñ -> N, ß -> SS), or
// nothing when it holds anything else.
std::optional<std::string> FoldWord(std::string_view word, TSourceEncoding encoding,
                                    TFolding folding = TFolding::Accents);

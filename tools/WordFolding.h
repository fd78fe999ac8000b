// Turning the words of a published word list into board words: capitals A to Z only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class TSourceEncoding { Utf8, Latin1 };

// UTF-8 when the whole text is valid UTF-8; otherwise every byte is an ISO-8859-1 letter.
TSourceEncoding DetectEncoding(std::string_view text);

// The word in capitals A to Z, with case and accents folded (é -> E, ñ -> N, ß -> SS), or
// nothing when it holds anything else: an apostrophe (possessives), a hyphen, a digit, a blank.
std::optional<std::string> FoldWord(std::string_view word, TSourceEncoding encoding);

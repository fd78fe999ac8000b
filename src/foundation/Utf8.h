// UTF-8, the encoding of the game's texts on this system.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Decodes the sequence that starts at text[i]; returns its length in bytes, or 0 when it is
// not valid UTF-8 (a stray continuation byte, an overlong form, a surrogate, a number past
// U+10FFFF, a cut-off sequence).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& code);
void EncodeUtf8(char32_t code, std::string& out);
// Writes the sequence of code to out, which has room for four bytes; returns its length.
std::size_t EncodeUtf8(char32_t code, char* out);

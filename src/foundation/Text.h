// Text helpers: integer conversion, case-insensitive comparison, reversal.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// A text that is no integer. Derived from std::exception so guards describe it by its message.
class EConvertError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Leading blanks, an optional sign, decimal digits or hexadecimal digits after "$" or "0x",
// within the 32-bit range. Anything else (trailing blanks, an empty text) is not readable.
bool TryStrToInt(std::string_view text, int& value);
// As TryStrToInt, but throws EConvertError for a text that is no integer.
int StrToInt(std::string_view text);
std::string IntToStr(int value);

// Case folding by the user's locale: A to Z always, other letters where the locale knows them.
// FoldCase(a) == FoldCase(b) exactly when SameText(a, b), so folded texts can key an index.
std::string FoldCase(std::string_view text);
// FoldCase into out, which has room for size bytes: the folded text's length, or -1 when it
// does not fit. For names folded often, without building a string each time.
std::ptrdiff_t FoldCaseInto(std::string_view text, char* out, std::size_t size);
bool SameText(std::string_view first, std::string_view second);
// Equal when only the case of the letters A to Z differs; every other byte must match.
bool SameAsciiText(std::string_view first, std::string_view second);

// A line break or a NUL byte would end a line of a store file, or its whole text, where a name
// or a value was meant: such a text is refused before anything is written.
bool HoldsLineBreak(std::string_view text);
inline constexpr const char* LineBreakInTextText =
    "The text holds a line break, which cannot be stored.";
inline constexpr const char* LineBreakInFileNameText =
    "The file name holds a line break, which cannot be stored.";

// The characters of text in the opposite order.
std::string ReverseText(std::string_view text);

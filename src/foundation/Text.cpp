#include "foundation/Text.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <cwctype>

#include "foundation/AsciiChunks.h"
#include "foundation/Error.h"
#include "foundation/Utf8.h"

namespace {

int DigitValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// The folded text piece by piece: up to eight ASCII bytes with A to Z lowered, or one
// character beyond ASCII as the locale lowers it, or one byte that is not UTF-8, as it stands.
class TFoldedPieces {
 public:
  explicit TFoldedPieces(std::string_view text) : Text(text) {}

  // The next piece; empty at the end. It lasts until the next call.
  std::string_view Next() {
    using namespace ascii_chunks;
    const std::size_t left = Text.size() - Position;
    if (left == 0)
      return {};
    const char* p = Text.data() + Position;
    if (static_cast<unsigned char>(*p) < 0x80) {
      const std::size_t take = left < 8 ? left : 8;
      const std::uint64_t chunk = take == 8 ? Load8(p) : LoadShort(p, take);
      const std::size_t ascii = AsciiBytes(chunk, take);
      const std::uint64_t lowered = LowerAscii(LowBytes(chunk, ascii));
      // Copies all eight bytes whatever the count, so Piece can't be smaller than eight; only the
      // first ascii bytes are handed out.
      std::memcpy(Piece, &lowered, sizeof lowered);
      Position += ascii;
      return {Piece, ascii};
    }
    char32_t code = 0;
    const std::size_t length = DecodeUtf8(Text, Position, code);
    if (length == 0) {
      ++Position;  // not UTF-8: compared as it stands
      return {p, 1};
    }
    Position += length;
    // The lowered character may take a different number of UTF-8 bytes than the original, so a
    // folded text's length can't be told from the source's.
    const auto lower = static_cast<char32_t>(std::towlower(static_cast<wint_t>(code)));
    return {Piece, EncodeUtf8(lower, Piece)};
  }

 private:
  std::string_view Text;
  std::size_t Position = 0;
  char Piece[8];
};

}  // namespace

bool TryStrToInt(std::string_view text, int& value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ')
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size())
    return false;
  long long magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i]);
    if (digit < 0 || digit >= base)
      return false;
    magnitude = magnitude * base + digit;
    if (magnitude > static_cast<long long>(INT_MAX) + 1)
      return false;
  }
  const long long result = negative ? -magnitude : magnitude;
  if (result > INT_MAX || result < INT_MIN)
    return false;
  value = static_cast<int>(result);
  return true;
}

int StrToInt(std::string_view text) {
  int value = 0;
  if (!TryStrToInt(text, value)) {
    std::string message = "'";
    message.append(text).append("' is not a valid integer value");
    THROW_LIB(EConvertError(message));
  }
  return value;
}

std::string IntToStr(int value) {
  return std::to_string(value);
}

std::string FoldCase(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  TFoldedPieces pieces(text);
  for (auto piece = pieces.Next(); !piece.empty(); piece = pieces.Next())
    folded.append(piece);
  return folded;
}

std::ptrdiff_t FoldCaseInto(std::string_view text, char* out, std::size_t size) {
  std::size_t length = 0;
  TFoldedPieces pieces(text);
  for (auto piece = pieces.Next(); !piece.empty(); piece = pieces.Next()) {
    // length never exceeds size, so the subtraction can't wrap. On -1 the pieces that did fit are
    // already in out.
    if (piece.size() > size - length)
      return -1;
    std::memcpy(out + length, piece.data(), piece.size());
    length += piece.size();
  }
  return static_cast<std::ptrdiff_t>(length);
}

// The two folded texts compared as they come, so neither is built.
bool SameText(std::string_view first, std::string_view second) {
  if (first == second)
    return true;
  TFoldedPieces firstPieces(first);
  TFoldedPieces secondPieces(second);
  std::string_view a;
  std::string_view b;
  for (;;) {
    if (a.empty())
      a = firstPieces.Next();
    if (b.empty())
      b = secondPieces.Next();
    // Both sides were just refilled, so an empty one has reached its end; the texts match only if
    // both have.
    if (a.empty() || b.empty())
      return a.empty() && b.empty();
    // Pieces needn't line up: if a character beyond ASCII lowers to "k", it comes alone while the
    // other side may give "key". One byte is compared and "ey" waits for the next round.
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    if (std::memcmp(a.data(), b.data(), n) != 0)
      return false;
    a.remove_prefix(n);
    b.remove_prefix(n);
  }
}

bool SameAsciiText(std::string_view first, std::string_view second) {
  if (first.size() != second.size())
    return false;
  const auto upper = [](char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  };
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (upper(first[i]) != upper(second[i]))
      return false;
  }
  return true;
}

std::string ReverseText(std::string_view text) {
  return std::string(text.rbegin(), text.rend());
}

bool HoldsLineBreak(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

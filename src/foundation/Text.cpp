#include "foundation/Text.h"

#include <climits>
#include <cwctype>

#include "foundation/Error.h"
#include "foundation/Utf8.h"

namespace {

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool TryStrToInt(std::string_view text, int& value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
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
  if (i >= text.size()) return false;
  long long magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i]);
    if (digit < 0 || digit >= base) return false;
    magnitude = magnitude * base + digit;
    if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
  }
  const long long result = negative ? -magnitude : magnitude;
  if (result > INT_MAX || result < INT_MIN) return false;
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

std::string IntToStr(int value) { return std::to_string(value); }

std::string FoldCase(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : static_cast<char>(c);
      ++i;
      continue;
    }
    char32_t code = 0;
    const std::size_t length = DecodeUtf8(text, i, code);
    if (length == 0) {
      folded += static_cast<char>(c);  // not UTF-8: compared as it stands
      ++i;
      continue;
    }
    const auto lower = static_cast<char32_t>(std::towlower(static_cast<wint_t>(code)));
    EncodeUtf8(lower, folded);
    i += length;
  }
  return folded;
}

bool SameText(std::string_view first, std::string_view second) {
  return FoldCase(first) == FoldCase(second);
}

bool SameAsciiText(std::string_view first, std::string_view second) {
  if (first.size() != second.size()) return false;
  const auto upper = [](char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  };
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (upper(first[i]) != upper(second[i])) return false;
  }
  return true;
}

std::string ReverseText(std::string_view text) { return std::string(text.rbegin(), text.rend()); }

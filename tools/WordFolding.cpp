#include "WordFolding.h"

#include <QString>

#include "foundation/LetterFolding.h"
#include "foundation/Utf8.h"

namespace {

bool IsCapital(char32_t code) {
  if (code >= 'A' && code <= 'Z')
    return true;
  if (code >= 0xC0 && code <= 0xDE)
    return code != 0xD7;  // the multiplication sign
  if (code < 0x100 || code > 0x17E)
    return false;
  // Latin Extended-A pairs each capital with its small letter, the capital first, but the
  // pairs start on an odd code from Ĺ to ň and from Ź to ž, and ĸ and ŉ have no capital.
  if (code == 0x138 || code == 0x149)
    return false;
  if (code == 0x178)  // Ÿ
    return true;
  const bool oddPairs = (code >= 0x139 && code <= 0x148) || code >= 0x179;
  return (code % 2 == 1) == oddPairs;
}

// Signs are the characters of ASCII and Latin-1 that are no letters, and the punctuation and
// symbol blocks, and a broken byte; every other character that does not fold is a letter of
// another script.
TUnfoldable WhyUnfoldable(char32_t code) {
  if (code < 0x180 || (code >= 0x2000 && code < 0x2C00) || code == 0xFFFD)
    return TUnfoldable::Sign;
  return TUnfoldable::OtherScript;
}

}  // namespace

TLineBytes LineBytes(std::string_view line) {
  TLineBytes bytes = TLineBytes::Ascii;
  char32_t code = 0;
  for (std::size_t i = 0; i < line.size();) {
    if (static_cast<unsigned char>(line[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = DecodeUtf8(line, i, code);
    if (length == 0)
      return TLineBytes::NotUtf8;
    bytes = TLineBytes::Utf8;
    i += length;
  }
  return bytes;
}

TSourceEncoding DetectEncoding(std::string_view text) {
  long long utf8 = 0;
  long long broken = 0;
  ForEachSourceLine(text, [&](std::string_view line, int) {
    const TLineBytes bytes = LineBytes(line);
    utf8 += bytes == TLineBytes::Utf8;
    broken += bytes == TLineBytes::NotUtf8;
  });
  return broken > utf8 ? TSourceEncoding::Latin1 : TSourceEncoding::Utf8;
}

const char* EncodingName(TSourceEncoding encoding) {
  return encoding == TSourceEncoding::Utf8 ? "UTF-8" : "ISO-8859-1";
}

namespace {

// Only a character from U+0300 on can combine with another, and its lead byte is 0xCC or more.
bool MayNeedComposing(std::string_view word) {
  for (const char c : word) {
    if (static_cast<unsigned char>(c) >= 0xCC)
      return true;
  }
  return false;
}

std::string Composed(std::string_view word) {
  const QString text = QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
  const QByteArray composed = text.normalized(QString::NormalizationForm_C).toUtf8();
  return std::string(composed.constData(), static_cast<std::size_t>(composed.size()));
}

}  // namespace

TSourceWord ReadSourceWord(std::string_view word, TSourceEncoding encoding, TFolding folding) {
  std::string composed;
  if (encoding == TSourceEncoding::Utf8 && MayNeedComposing(word) &&
      LineBytes(word) == TLineBytes::Utf8) {
    composed = Composed(word);
    word = composed;
  }
  TSourceWord read;
  for (std::size_t i = 0; i < word.size();) {
    char32_t code = static_cast<unsigned char>(word[i]);
    std::size_t length = 1;
    if (encoding == TSourceEncoding::Utf8) {
      length = DecodeUtf8(word, i, code);
      if (length == 0) {  // a broken sequence: one byte that is no letter
        code = 0xFFFD;
        length = 1;
      }
    }
    if (IsCapital(code))
      (i == 0 ? read.FirstCapital : read.LaterCapital) = true;
    const std::string_view letter = FoldedLetter(code, folding);
    if (letter.empty() && read.Unfoldable == TUnfoldable::No)
      read.Unfoldable = WhyUnfoldable(code);
    read.Folded += letter;
    i += length;
  }
  if (read.Unfoldable != TUnfoldable::No)
    read.Folded.clear();
  return read;
}

std::optional<std::string> FoldWord(std::string_view word, TSourceEncoding encoding,
                                    TFolding folding) {
  TSourceWord read = ReadSourceWord(word, encoding, folding);
  if (read.Unfoldable != TUnfoldable::No)
    return std::nullopt;
  return std::move(read.Folded);
}
